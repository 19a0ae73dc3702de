# Builds the .deb with cpack and checks that it holds what an installed
# application needs. Run as: cmake -DBUILD_DIR=... -P check_deb.cmake
execute_process(COMMAND cpack -G DEB WORKING_DIRECTORY ${BUILD_DIR} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cpack failed:\n${output}")
endif()
file(GLOB debs ${BUILD_DIR}/tessaly_*.deb)
list(LENGTH debs count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one .deb in ${BUILD_DIR}, found: ${debs}")
endif()
execute_process(COMMAND dpkg-deb -c ${debs} OUTPUT_VARIABLE contents RESULT_VARIABLE result)
execute_process(COMMAND dpkg-deb -f ${debs} Depends OUTPUT_VARIABLE depends)
foreach(expected
        ./usr/bin/tessaly
        ./usr/bin/tessaly-cli
        ./usr/share/applications/tessaly.desktop
        ./usr/share/icons/hicolor/scalable/apps/tessaly.svg)
    string(FIND "${contents}" " ${expected}\n" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "${expected} is missing from the package:\n${contents}")
    endif()
endforeach()
foreach(dependency libqt6qml6 qml6-module-qtquick-controls qt6-qpa-plugins)
    string(FIND "${depends}" "${dependency}" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "the package does not depend on ${dependency}: ${depends}")
    endif()
endforeach()
message(STATUS "package ok: ${debs}")
