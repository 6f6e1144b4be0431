# add_floor(NAME [PUBLIC libraries...] [PRIVATE libraries...])
#
# Makes src/NAME a library that stands on the floors added before it. The build fails if one of its
# files includes a floor added later.
function(add_floor name)
  set(folder ${PROJECT_SOURCE_DIR}/src/${name})
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
  list(FILTER files EXCLUDE REGEX "/main\\.cpp$")
  get_property(below GLOBAL PROPERTY WRIGGLET_FLOORS)
  set_property(GLOBAL APPEND PROPERTY WRIGGLET_FLOORS ${name})

  set(checker ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake)
  set(stamp ${PROJECT_BINARY_DIR}/${name}.includes-checked)
  string(JOIN "|" allowed ${below} ${name})
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${folder} -DALLOWED=${allowed} -DSTAMP=${stamp} -P ${checker}
    DEPENDS ${files} ${checker}
    COMMENT "Checking that ${name}/ includes only the floors below it"
    VERBATIM)

  add_library(wrigglet_${name} STATIC ${files} ${stamp})
  set_target_properties(wrigglet_${name} PROPERTIES LINKER_LANGUAGE CXX)
  target_include_directories(wrigglet_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  list(TRANSFORM below PREPEND wrigglet_)
  target_link_libraries(wrigglet_${name} PUBLIC ${below} ${ARGN})
endfunction()
