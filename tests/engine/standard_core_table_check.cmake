# The build's check of the standard core tables: each broken table below must
# stop the generator with a message that names the fault, and the sound
# fixture tables must come out as C++ rows with the figures exactly as written,
# sorted by section.
#
#   cmake -DSCRIPT=<StandardCoreTable.cmake> -DFIXTURES=<core_table_fixtures>
#         -DWORK=<scratch folder> -P standard_core_table_check.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/table_generator_verdict.cmake")

set(header
  "designation,a_mm,b_mm,window_width_mm,window_height_mm,outer_width_mm,outer_height_mm,mass_g,source")
file(MAKE_DIRECTORY "${WORK}")

# Runs the generator on the files of DATA_DIR `dataDir` as `entries` say;
# `expected` is "ok" or a regular expression that its error message must match.
function(run name dataDir entries expected)
  set(cpp "${WORK}/${name}.cpp")
  file(REMOVE "${cpp}")
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -DDATA_DIR=${dataDir} "-DCORE_FILES=${entries}" -DOUTPUT=${cpp}
            -P "${SCRIPT}"
    RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_QUIET)
  judge_table_generator_run("${name}" "${result}" "${errors}" "${expected}")
endfunction()

# Writes `content` as <name>.csv and runs the generator on it as the one file
# of the family, prefix and identities in `entryTail`.
function(check_as name entryTail content expected)
  file(WRITE "${WORK}/${name}.csv" "${content}")
  run(${name} "${WORK}" "${name}.csv ${entryTail}" "${expected}")
endfunction()

# The same for an EI table with the scrapless identities.
function(check name content expected)
  check_as(${name} "EI EI scrapless" "${content}" "${expected}")
endfunction()

# Sound: the two fixture files feed the family, and the source is written
# exactly as expected, rows sorted by section.
run(sound "${FIXTURES}" "plates_ei.csv EI EI scrapless|plates_ei_more.csv EI EI scrapless" ok)
file(READ "${WORK}/sound.cpp" generated)
file(READ "${FIXTURES}/sound_tables_expected.txt" expectedSource)
if(NOT generated STREQUAL expectedSource)
  message(SEND_ERROR "sound: the source differs from sound_tables_expected.txt:\n${generated}")
endif()

# No table at all: the family empty, still a source that compiles.
run(no_files "${FIXTURES}" "" ok)
file(READ "${WORK}/no_files.cpp" generated)
if(NOT generated MATCHES "case TCoreFamily::EI: return \\{\\};"
   OR generated MATCHES "constexpr TStandardCore")
  message(SEND_ERROR "no_files: not an empty family:\n${generated}")
endif()

set(row "EI 48,16,16,8,24,48,40,96,F1")
# Sound too: a byte-order mark, Windows line ends, blank lines, indented
# comments, semicolons and brackets in comments, no outer figures, a last line
# without its line end.
string(ASCII 239 187 191 bom)
check(bom_crlf "${bom}# a; comment [\r\n\r\n  # another\r\n${header}\r\n${row}\r\n" ok)
check(no_outer "${header}\nEI 48,16,16,8,24,,,,F1" ok)
check(trailing_zeros_within_a_micrometre "${header}\nEI 48,16.0000,16,8,24,48,40,,F1\n" ok)

# The header.
check(no_header "${row}\n" "must be the header")
check(swapped_window_columns
  "designation,a_mm,b_mm,window_height_mm,window_width_mm,outer_width_mm,outer_height_mm,mass_g,source\n${row}\n"
  "must be the header")
check(no_rows "${header}\n" "no cores in the table")
check(only_comments "# nothing\n" "no cores in the table")

# The fields of a row.
check(eight_fields "${header}\nEI 48,16,16,8,24,48,40,96\n" "8 fields, not 9")
check(ten_fields "${header}\n${row},G2\n" "10 fields, not 9")
check(semicolons "${header}\nEI 48;16;16;8;24;48;40;96;F1\n" "1 fields, not 9")
check(decimal_comma "${header}\nEI 38,12,8,12,8,6,4,19,2,38,4,32,,F1\n" "14 fields, not 9")
check(sign "${header}\nEI 48,+16,16,8,24,48,40,,F1\n" "the a \"\\+16\" is not a plain decimal")
check(negative "${header}\nEI 48,16,-16,8,24,48,40,,F1\n" "the b \"-16\" is not a plain decimal")
check(exponent "${header}\nEI 48,16,16,8e0,24,48,40,,F1\n"
      "the window width \"8e0\" is not a plain decimal")
check(point_last "${header}\nEI 48,16,16,8,24.,48,40,,F1\n"
      "the window height \"24\\.\" is not a plain decimal")
check(point_first "${header}\nEI 48,16,16,8,24,48,40,.5,F1\n"
      "the mass \"\\.5\" is not a plain decimal")
check(space "${header}\nEI 48,16,16,8,24, 48,40,,F1\n"
      "the outer width \" 48\" is not a plain decimal")
check(unit "${header}\nEI 48,16,16,8,24,48,40mm,,F1\n"
      "the outer height \"40mm\" is not a plain decimal")

# Empty and zero figures.
check(empty_a "${header}\nEI 48,,16,8,24,48,40,,F1\n" "EI 48: the a field is empty")
check(empty_b "${header}\nEI 48,16,,8,24,48,40,,F1\n" "the b field is empty")
check(empty_window_width "${header}\nEI 48,16,16,,24,48,40,,F1\n"
      "the window width field is empty")
check(empty_window_height "${header}\nEI 48,16,16,8,,48,40,,F1\n"
      "the window height field is empty")
check(zero_a "${header}\nEI 48,0,16,8,24,48,40,,F1\n" "the a is zero")
check(zero_window_height "${header}\nEI 48,16,16,8,0.0,48,40,,F1\n" "the window height is zero")
check(zero_outer_width "${header}\nEI 48,16,16,8,24,00.000,40,,F1\n" "the outer width is zero")
check(zero_mass "${header}\nEI 48,16,16,8,24,48,40,0,F1\n" "the mass is zero")
check(finer_than_a_micrometre "${header}\nEI 48,16,16.0005,8,24,48,40,,F1\n"
      "the b 16\\.0005 is given finer than a micrometre")
check(a_metre "${header}\nEI 48,16,16,8,1000,48,40,,F1\n"
      "the window height 1000 mm is a metre or more")
# A quote or backslash in a designation is escaped in the C++ literal.
check(quote_and_backslash "${header}\nEI\"48\\16,16,16,8,24,48,40,,F1\n" ok)
file(READ "${WORK}/quote_and_backslash.cpp" generated)
if(NOT generated MATCHES "\"EI\\\\\"48\\\\\\\\16\", 16,")
  message(SEND_ERROR "quote_and_backslash: the designation is not escaped:\n${generated}")
endif()
check(no_source "${header}\nEI 48,16,16,8,24,48,40,96,\n" "EI 48: the row names no source")

# Designations.
check(other_prefix "${header}\nШ16,16,16,8,24,48,40,,F1\n"
      "the designation \"Ш16\" is not the family's prefix EI followed by the size")
check(prefix_alone "${header}\nEI,16,16,8,24,48,40,,F1\n" "\"EI\" is not the family's prefix EI followed")
check(no_designation "${header}\n,16,16,8,24,48,40,,F1\n" "\"\" is not the family's prefix")
check(repeated "${header}\n${row}\n${row}\n"
      "EI 48 again: the family EI has it already \\(repeated\\.csv:2\\)")
# One family, two files: a designation of the first may not come again.
file(WRITE "${WORK}/first_file.csv" "${header}\nEI 48,16,16,8,24,48,40,,F1\n")
file(WRITE "${WORK}/second_file.csv" "${header}\nEI 42,14,14,7,21,42,35,,F1\nEI 48,16,16,8,24,48,40,,F1\n")
run(repeated_in_another_file "${WORK}"
  "first_file.csv EI EI scrapless|second_file.csv EI EI scrapless"
  "second_file\\.csv:3: EI 48 again: the family EI has it already \\(first_file\\.csv:2\\)")

# The order of the standards' tables: a, then b, then window height.
check(a_out_of_order "${header}\n${row}\nEI 42,14,14,7,21,42,35,,F1\n"
      "EI 42 does not follow EI 48: the rows must run by a, then b, then window height")
check(b_out_of_order "${header}\nEI 48x20,16,20,8,24,,,,F1\nEI 48x16,16,16,8,24,,,,F1\n"
      "EI 48x16 does not follow EI 48x20")
# Not by the text: 8 comes before 10, and 6.4 before 10.
check(numbers_not_text "${header}\nEI 24,8,8,4,12,24,20,,F1\nEI 30x6.4,10,6.4,5,15,30,25,,F1\nEI 30,10,10,5,15,30,25,,F1\n" ok)

# The scrapless identities, on figures one micrometre off.
check(scrapless_window_width "${header}\nEI 38,12.5,12.5,6.251,18.75,37.5,31.25,,C1\n"
      "the window width 6\\.251 is not a/2 = 6\\.25 ")
check(scrapless_window_height "${header}\nEI 38,12.5,12.5,6.25,18.749,,,,C1\n"
      "the window height 18\\.749 is not 3a/2 = 18\\.75 ")
check(scrapless_outer_width "${header}\nEI 38,12.5,12.5,6.25,18.75,37.501,31.25,,C1\n"
      "the outer width 37\\.501 is not 3a = 37\\.5 ")
check(scrapless_outer_height "${header}\nEI 38,12.5,12.5,6.25,18.75,37.5,31.251,,C1\n"
      "the outer height 31\\.251 is not 5a/2 = 31\\.25 ")
check(scrapless_sound "${header}\nEI 38,12.5,12.5,6.25,18.75,37.5,31.25,,C1\n" ok)
# Half a micrometre: a/2 of an odd number of micrometres is still compared exactly.
check(scrapless_half_micrometre "${header}\nEI 3,1.001,1,0.5,1.502,,,,C1\n"
      "the window width 0\\.5 is not a/2 = 0\\.5005 ")

# The entries themselves.
check_as(unknown_family "ShellPlate EI scrapless" "${header}\n${row}\n"
         "the family ShellPlate is none of EI")
check_as(unknown_identity "EI EI toroid" "${header}\n${row}\n"
         "the identity \"toroid\" is none of scrapless")
check_as(too_few_words "EI EI" "${header}\n${row}\n" "give <file> <family> <prefix> <identities>")
check_as(too_many_words "EI EI scrapless 500" "${header}\n${row}\n"
         "give <file> <family> <prefix> <identities>")
run(missing_file "${WORK}" "no_such_file.csv EI EI scrapless" "no_such_file\\.csv: no such core table")

# The line of the faulty row is named, comments and blank lines counted.
check(line_number "# one\n\n# two\n${header}\n${row}\nEI 50,20,20,10,30,60,50.1,,F1\n"
      "line_number\\.csv:6: EI 50: the outer height 50\\.1 is not")
