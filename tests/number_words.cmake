# The numbers one to twenty as English writes them, for the checks that read a count in prose:
# number_words (one, two, ...) and number_ordinals (first, second, ...), the word for N at index
# N - 1. Included by install_programs.cmake and program_counts.cmake.
set(number_words one two three four five six seven eight nine ten eleven twelve thirteen
                 fourteen fifteen sixteen seventeen eighteen nineteen twenty)
set(number_ordinals first second third fourth fifth sixth seventh eighth ninth tenth eleventh
                    twelfth thirteenth fourteenth fifteenth sixteenth seventeenth eighteenth
                    nineteenth twentieth)
