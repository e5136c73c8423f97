# The program runs from the build tree as a portable program: its folder holds the language
# files, the icon and the help pages, as the program expects to find them beside itself.
file(GLOB_RECURSE LUMEO_RESOURCE_FILES CONFIGURE_DEPENDS
     RELATIVE ${CMAKE_SOURCE_DIR}/resources
     ${CMAKE_SOURCE_DIR}/resources/*.lng ${CMAKE_SOURCE_DIR}/resources/*.svg
     ${CMAKE_SOURCE_DIR}/resources/aide/*.html)
set(LUMEO_COPIED_RESOURCES)
foreach(name IN LISTS LUMEO_RESOURCE_FILES)
    set(source ${CMAKE_SOURCE_DIR}/resources/${name})
    set(target ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${name})
    add_custom_command(OUTPUT ${target}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source} ${target}
        DEPENDS ${source} VERBATIM)
    list(APPEND LUMEO_COPIED_RESOURCES ${target})
endforeach()
add_custom_target(lumeo_resources ALL DEPENDS ${LUMEO_COPIED_RESOURCES})
