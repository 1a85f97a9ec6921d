# What a desktop needs to offer the game: a launcher entry, metadata for software centres, icons drawn from the
# game's own models, and a manual page made from the program's help.
set(APP_ID org.dunmarrowfell.Dunmarrowfell)
set(DUNMARROWFELL_WEBSITE "https://dunmarrowfell.example" CACHE STRING
    "Where the game's page is published, with its screenshots under screenshots/")
set(WEBSITE ${DUNMARROWFELL_WEBSITE})
set(desktop ${PROJECT_BINARY_DIR}/desktop)
configure_file(cmake/desktop/dunmarrowfell.desktop.in ${desktop}/${APP_ID}.desktop @ONLY)
configure_file(cmake/desktop/metainfo.xml.in ${desktop}/${APP_ID}.metainfo.xml @ONLY)
install(FILES ${desktop}/${APP_ID}.desktop DESTINATION share/applications)
install(FILES ${desktop}/${APP_ID}.metainfo.xml DESTINATION share/metainfo)

# Drawing needs a working renderer, which the sanitizer build has no reason to exercise at build time.
if(DUNMARROWFELL_SANITIZE)
  return()
endif()

set(icon_sizes 64 128 256)
set(icons)
set(icon_options)
foreach(size ${icon_sizes})
  list(APPEND icons ${desktop}/icons/${size}x${size}.png)
  list(APPEND icon_options --icon ${size})
  install(FILES ${desktop}/icons/${size}x${size}.png DESTINATION share/icons/hicolor/${size}x${size}/apps
          RENAME ${APP_ID}.png)
endforeach()
set(diorama scenes/menu/diorama)
add_custom_command(
  OUTPUT ${icons}
  COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=offscreen LP_NUM_THREADS=2
          $<TARGET_FILE:gallery> ${desktop}/icons ${diorama} --night ${icon_options} >/dev/null
  DEPENDS gallery ${PROJECT_SOURCE_DIR}/assets/${diorama}.yaml
  COMMENT "Drawing the icons")

add_custom_command(
  OUTPUT ${desktop}/dunmarrowfell.6
  COMMAND help2man --section=6 --no-info --output=${desktop}/dunmarrowfell.6
          --include=${PROJECT_SOURCE_DIR}/cmake/desktop/manual.h2m
          "--name=a quiet puzzle game about one last night in a town that goes under water"
          $<TARGET_FILE:dunmarrowfell>
  DEPENDS dunmarrowfell ${PROJECT_SOURCE_DIR}/cmake/desktop/manual.h2m
  COMMENT "Writing the manual page")
install(FILES ${desktop}/dunmarrowfell.6 DESTINATION share/man/man6)

add_custom_target(desktop ALL DEPENDS ${icons} ${desktop}/dunmarrowfell.6)
