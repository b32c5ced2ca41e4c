# Writes version.json from the git history; run with cmake -P. The game reads the file at run time, so a new commit
# recompiles nothing. Outside a repository the counter is 0.
function(ask_git variable fallback)
    execute_process(COMMAND git ${ARGN} WORKING_DIRECTORY "${SOURCE_DIR}" RESULT_VARIABLE failed
        OUTPUT_VARIABLE answer OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(failed)
        set(answer "${fallback}")
    endif()
    string(REPLACE "\"" "'" answer "${answer}")
    set(${variable} "${answer}" PARENT_SCOPE)
endfunction()

ask_git(commits 0 rev-list --count HEAD)
ask_git(builds 0 rev-list --count --first-parent HEAD)
ask_git(branch "N/A" rev-parse --abbrev-ref HEAD)
ask_git(date "" log -1 --format=%cs)

file(CONFIGURE OUTPUT "${OUTPUT}" @ONLY CONTENT [[{
  "version": {"major": @MAJOR@, "minor": @MINOR@, "counter": @commits@},
  "buildNumber": @builds@,
  "commitNumber": @commits@,
  "branch": "@branch@",
  "date": "@date@"
}
]])
