# Fifty letters that mirror each other, twenty-five at each end of a million digits: what counts
# is the letters, not the length of the word.
string(REPEAT "0123456789" 100000 digits)
file(WRITE ${INPUT} "abcdefghijklmnopqrstuvwxy${digits}yxwvutsrqponmlkjihgfedcba\n")
