# One word of a million letters, all 'a': far more than the stack and the queue can hold.
string(REPEAT "a" 1000000 word)
file(WRITE ${INPUT} "${word}\n")
