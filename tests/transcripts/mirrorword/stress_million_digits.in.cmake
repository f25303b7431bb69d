# One word of a million digits: a long word, yet without a single letter to hold.
string(REPEAT "7" 1000000 word)
file(WRITE ${INPUT} "${word}\n")
