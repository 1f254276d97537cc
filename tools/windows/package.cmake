# Lays out the folder a Windows player unpacks and zips it:
#   cmake -DEXE=<vornash.exe> -DSTRIP=<strip> -DSOURCE=<repo> -DDIST=<dist> -P package.cmake
# leaves DIST/windows/ (the stripped game, its data beside it, how to play,
# the example stages) and DIST/vornash-windows.zip holding that folder's files.
foreach(var EXE STRIP SOURCE DIST)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "package.cmake needs -D${var}=...")
  endif()
endforeach()

set(folder "${DIST}/windows")
set(zip "${DIST}/vornash-windows.zip")
file(REMOVE_RECURSE "${folder}" "${zip}")
file(MAKE_DIRECTORY "${folder}")

execute_process(COMMAND "${STRIP}" -o "${folder}/vornash.exe" "${EXE}" COMMAND_ERROR_IS_FATAL ANY)
# The window's icon comes from icons/; the exe carries the .ico itself. The
# stage pack is in pack/.
set(data_folders gfx shaders sfx icons pack)
foreach(data ${data_folders})
  file(COPY "${SOURCE}/assets/${data}" DESTINATION "${folder}" PATTERN ".*" EXCLUDE PATTERN "*.ico" EXCLUDE)
endforeach()

# Two stages to play with --stage and to copy.
file(COPY "${SOURCE}/examples" DESTINATION "${folder}")

# Notepad and every other Windows editor read CRLF line ends.
file(READ "${SOURCE}/tools/windows/how-to-play.txt" text)
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE "${folder}/How to play.txt" "${text}")

execute_process(COMMAND "${CMAKE_COMMAND}" -E tar cf "${zip}" --format=zip
                        vornash.exe "How to play.txt" ${data_folders} examples
                WORKING_DIRECTORY "${folder}" COMMAND_ERROR_IS_FATAL ANY)
message(STATUS "Windows game in ${folder} and ${zip}")
