# Standard input a directory: the system's read of it fails, which is no end of input.
file(MAKE_DIRECTORY ${INPUT})
