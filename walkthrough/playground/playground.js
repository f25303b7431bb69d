// The playground's script: runs the page's form and quiz against the module.
