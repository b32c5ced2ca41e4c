# Writes version.json from the git history; run with cmake -P. The game reads the file at run time, so a new commit
# recompiles nothing, and the package takes its version from the same file.
#
# The counter orders versions, for the game and for apt alike, so it must rise with every commit in any clone: it is
# the time of the last commit, in seconds since 2024, which a shallow clone knows as well as a whole one. Outside a
# repository it is SOURCE_DATE_EPOCH's, when that is set, or else 0.
function(ask_git variable fallback)
    execute_process(COMMAND git ${ARGN} WORKING_DIRECTORY "${SOURCE_DIR}" RESULT_VARIABLE failed
        OUTPUT_VARIABLE answer OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(failed)
        set(answer "${fallback}")
    endif()
    string(REPLACE "\"" "'" answer "${answer}")
    set(${variable} "${answer}" PARENT_SCOPE)
endfunction()

set(since 1704067200)
set(stamp "$ENV{SOURCE_DATE_EPOCH}")
if(NOT stamp MATCHES "^[0-9]+$")
    set(stamp ${since})
endif()
ask_git(stamp "${stamp}" log -1 --format=%ct)
math(EXPR counter "${stamp} - ${since}")
if(counter LESS 0)
    set(counter 0)
endif()

# A shallow clone cannot count its commits.
ask_git(shallow true rev-parse --is-shallow-repository)
if(shallow STREQUAL "false")
    ask_git(commits 0 rev-list --count HEAD)
    ask_git(builds 0 rev-list --count --first-parent HEAD)
else()
    set(commits 0)
    set(builds 0)
endif()
ask_git(branch "N/A" rev-parse --abbrev-ref HEAD)
ask_git(date "" log -1 --format=%cs)

file(CONFIGURE OUTPUT "${OUTPUT}" @ONLY CONTENT [[{
  "version": {"major": @MAJOR@, "minor": @MINOR@, "counter": @counter@},
  "buildNumber": @builds@,
  "commitNumber": @commits@,
  "branch": "@branch@",
  "date": "@date@"
}
]])
