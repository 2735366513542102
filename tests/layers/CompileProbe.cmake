# cmake -DCOMMANDS=compile_commands.json -DSOURCE=file [-DMISSING=header] -P CompileProbe.cmake
# Compiles SOURCE as its entry in COMMANDS says. Without MISSING it has to
# compile; with MISSING it has to stop because that header is not found
# (GCC's and Clang's words), and for no other reason.
cmake_minimum_required(VERSION 3.25)

file(READ ${COMMANDS} entries)
string(JSON count LENGTH "${entries}")
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON file GET "${entries}" ${i} file)
  if(file STREQUAL SOURCE)
    string(JSON command GET "${entries}" ${i} command)
    string(JSON directory GET "${entries}" ${i} directory)
    break()
  endif()
endforeach()
if(NOT DEFINED command)
  message(FATAL_ERROR "${COMMANDS} has no command for ${SOURCE}")
endif()

separate_arguments(command UNIX_COMMAND "${command}")
execute_process(COMMAND ${command} WORKING_DIRECTORY ${directory}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT MISSING)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${SOURCE} does not compile:\n${output}")
  endif()
  return()
endif()
string(REPLACE "." "\\." name "${MISSING}")
if(result EQUAL 0)
  message(FATAL_ERROR "${SOURCE} compiles: ${MISSING} is in reach")
elseif(NOT output MATCHES "fatal error: '?${name}'?(: No such file or directory| file not found)")
  message(FATAL_ERROR "${SOURCE} fails for another reason than ${MISSING} out of reach:\n${output}")
endif()
