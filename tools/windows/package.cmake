# Lays out the folder a Windows player unpacks and zips it:
#   cmake -DEXE=<vornash.exe> -DSTRIP=<strip> -DSOURCE=<repo> -DDIST=<dist> -P package.cmake
# leaves DIST/windows/VORNASH/ (the stripped game, the data it reads beside
# it, how to play, the example stages) and DIST/vornash-windows.zip, which
# unpacks into that one VORNASH folder.
foreach(var EXE STRIP SOURCE DIST)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "package.cmake needs -D${var}=...")
  endif()
endforeach()

set(top "${DIST}/windows")
set(folder "${top}/VORNASH")
set(zip "${DIST}/vornash-windows.zip")
file(REMOVE_RECURSE "${top}" "${zip}")
file(MAKE_DIRECTORY "${folder}")

execute_process(COMMAND "${STRIP}" -o "${folder}/vornash.exe" "${EXE}" COMMAND_ERROR_IS_FATAL ANY)
# Only what the game reads: the browser's GLSL ES shaders stay out, and of
# the icons only the window's (the exe carries the .ico itself).
foreach(data gfx shaders sfx pack)
  file(COPY "${SOURCE}/assets/${data}" DESTINATION "${folder}" PATTERN ".*" EXCLUDE PATTERN "*_es100.fs" EXCLUDE)
endforeach()
file(COPY "${SOURCE}/assets/icons/vornash_64.png" DESTINATION "${folder}/icons")

# Two stages to play with --stage and to copy.
file(COPY "${SOURCE}/examples" DESTINATION "${folder}")

# Notepad and every other Windows editor read CRLF line ends.
file(READ "${SOURCE}/tools/windows/how-to-play.txt" text)
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE "${folder}/How to play.txt" "${text}")

execute_process(COMMAND "${CMAKE_COMMAND}" -E tar cf "${zip}" --format=zip VORNASH
                WORKING_DIRECTORY "${top}" COMMAND_ERROR_IS_FATAL ANY)
message(STATUS "Windows game in ${folder} and ${zip}")
