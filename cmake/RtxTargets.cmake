# The build's building blocks: a library per folder, the two libraries of an
# area, and the warnings-as-errors switch.

# Warnings are errors in a strict target when RTX_WERROR is on (as in `make test`).
function(rtx_strict target)
  if(RTX_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# rtx_library(NAME FOLDER [DEPENDS target...] [WARNINGS_ALLOWED]): the .cpp
# files of FOLDER as one static library that links what it depends on.
# WARNINGS_ALLOWED marks a library that is not yet clean under -Werror.
function(rtx_library name folder)
  cmake_parse_arguments(PARSE_ARGV 2 ARG "WARNINGS_ALLOWED" "" "DEPENDS")
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  if(NOT ARG_WARNINGS_ALLOWED)
    rtx_strict(${name})
  endif()
endfunction()

# Window, dialog and command files; everything else in an area is computation.
set(RTX_UI_KIND_REGEX "_(window|dialogs|commands)\\.cpp$")

# rtx_area(AREA [DEPENDS area...]): src/AREA's computation as rtx_AREA, which
# links only rtx_text and the computation of the areas it depends on. Its
# window, dialog and command files become rtx_AREA_ui once the shell exists
# (rtx_area_ui_libraries). An area without sources gets no library.
function(rtx_area area)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "DEPENDS")
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${area}/*.cpp)
  set(computation ${sources})
  list(FILTER computation EXCLUDE REGEX "${RTX_UI_KIND_REGEX}")
  set(ui ${sources})
  list(FILTER ui INCLUDE REGEX "${RTX_UI_KIND_REGEX}")
  set(depends rtx_text)
  foreach(dependency ${ARG_DEPENDS})
    if(TARGET rtx_${dependency})
      list(APPEND depends rtx_${dependency})
    endif()
  endforeach()
  if(computation)
    add_library(rtx_${area} STATIC ${computation})
    target_include_directories(rtx_${area} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(rtx_${area} PUBLIC ${depends})
    rtx_strict(rtx_${area})
    set_property(GLOBAL APPEND PROPERTY RTX_AREA_LIBRARIES rtx_${area})
  endif()
  if(ui)
    set_property(GLOBAL APPEND PROPERTY RTX_UI_AREAS ${area})
    set_property(GLOBAL PROPERTY RTX_UI_SOURCES_${area} ${ui})
    set_property(GLOBAL PROPERTY RTX_UI_DEPENDS_${area} ${ARG_DEPENDS})
  endif()
  if(computation OR ui)
    set_property(GLOBAL APPEND PROPERTY RTX_AREAS ${area})
  endif()
  get_property(libraries GLOBAL PROPERTY RTX_AREA_LIBRARIES)
  set(RTX_AREA_LIBRARIES ${libraries} PARENT_SCOPE)
endfunction()

# The areas' window, dialog and command libraries on top of the shell, each
# linking its own computation and the ui libraries of the areas it depends on.
function(rtx_area_ui_libraries)
  get_property(areas GLOBAL PROPERTY RTX_UI_AREAS)
  set(libraries)
  foreach(area ${areas})
    get_property(sources GLOBAL PROPERTY RTX_UI_SOURCES_${area})
    get_property(dependencies GLOBAL PROPERTY RTX_UI_DEPENDS_${area})
    add_library(rtx_${area}_ui STATIC ${sources})
    target_link_libraries(rtx_${area}_ui PUBLIC rtx_shell)
    if(TARGET rtx_${area})
      target_link_libraries(rtx_${area}_ui PUBLIC rtx_${area})
    endif()
    foreach(dependency ${dependencies})
      if(TARGET rtx_${dependency}_ui)
        target_link_libraries(rtx_${area}_ui PUBLIC rtx_${dependency}_ui)
      endif()
    endforeach()
    rtx_strict(rtx_${area}_ui)
    list(APPEND libraries rtx_${area}_ui)
  endforeach()
  set(RTX_AREA_UI_LIBRARIES ${libraries} PARENT_SCOPE)
endfunction()
