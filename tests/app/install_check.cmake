# Installs the build into a fresh prefix and checks that the program, the desktop entry
# and the icon are where a desktop looks for them.
#   cmake -DBUILD=<build folder> -DPREFIX=<empty folder> -P install_check.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(exe "${PREFIX}/bin/VORNUpdater")
set(entry "${PREFIX}/share/applications/vorn-updater.desktop")
set(icon "${PREFIX}/share/icons/hicolor/scalable/apps/vorn-updater.svg")
foreach(path IN ITEMS "${exe}" "${entry}" "${icon}")
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()
execute_process(COMMAND test -x "${exe}" RESULT_VARIABLE notExecutable)
if(notExecutable)
  message(FATAL_ERROR "not executable: ${exe}")
endif()

file(READ "${entry}" text)
foreach(line IN ITEMS "Type=Application" "Exec=\"${exe}\"" "Icon=vorn-updater")
  string(FIND "${text}" "\n${line}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${entry} lacks the line ${line}:\n${text}")
  endif()
endforeach()

# Every program of tools/ comes along.
foreach(tool IN LISTS TOOLS)
  if(NOT EXISTS "${PREFIX}/bin/${tool}")
    message(FATAL_ERROR "tool not installed: ${tool}")
  endif()
endforeach()
