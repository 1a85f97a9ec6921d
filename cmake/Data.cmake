# The read-only data folder lies at ../share/dunmarrowfell from the programs, in the build folder as when installed.
set(DATA_FOLDER share/dunmarrowfell)
set(BUILD_DATA_FOLDER ${PROJECT_BINARY_DIR}/${DATA_FOLDER})

file(MAKE_DIRECTORY ${BUILD_DATA_FOLDER}/audio)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${BUILD_DATA_FOLDER}/assets SYMBOLIC)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/docs/walkthrough ${BUILD_DATA_FOLDER}/walkthrough SYMBOLIC)
file(CONFIGURE OUTPUT ${BUILD_DATA_FOLDER}/version.dat
     CONTENT "{\"Version\": \"${PROJECT_VERSION}\", \"BuildNumber\": \"1\"}\n")

install(DIRECTORY assets docs/walkthrough ${BUILD_DATA_FOLDER}/audio DESTINATION ${DATA_FOLDER})
install(FILES ${BUILD_DATA_FOLDER}/version.dat DESTINATION ${DATA_FOLDER})

# The walkthrough also as pages that any browser shows, which the pause menu opens.
file(GLOB walkthrough_pages CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/walkthrough/*.md)
set(guide_pages)
foreach(page ${walkthrough_pages})
  cmake_path(GET page STEM name)
  set(html ${BUILD_DATA_FOLDER}/guide/${name}.html)
  add_custom_command(
    OUTPUT ${html}
    COMMAND ${CMAKE_COMMAND} -DPAGE=${page} -DOUT=${html} -P ${PROJECT_SOURCE_DIR}/cmake/Guide.cmake
    DEPENDS ${page} ${PROJECT_SOURCE_DIR}/cmake/Guide.cmake)
  list(APPEND guide_pages ${html})
endforeach()
add_custom_target(guide ALL DEPENDS ${guide_pages})
install(DIRECTORY ${BUILD_DATA_FOLDER}/guide DESTINATION ${DATA_FOLDER})
