# The presentation: the shell with its hubs, the level, the location, the meta windows, the tutorial, the
# developer tools and the views of the model folders (offers/ui, events/battlepass/ui, events/timed/ui) link as one library,
# lumora_presentation: features meet through the hubs in shell/.
set(lumora_presentation_folders shell level location meta tutorial devtools offers/ui events/battlepass/ui events/timed/ui)
set(lumora_presentation_sources)
foreach(folder ${lumora_presentation_folders})
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
  list(APPEND lumora_presentation_sources ${found})
endforeach()
if(lumora_presentation_sources)
  add_library(lumora_presentation STATIC ${lumora_presentation_sources})
  # A large library: batches of thirty-two emit the common inline code and templates half as often.
  set_target_properties(lumora_presentation PROPERTIES UNITY_BUILD_BATCH_SIZE 32)
  target_include_directories(lumora_presentation PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(lumora_presentation PUBLIC lumora_ui lumora_model lumora_library lumora_engine
                                                   lumora_framework lumora_device lumora_stage lumora_base)
  # The developer overlay's build-time read-out: seconds since 1970 (UTC) when the build was configured.
  string(TIMESTAMP lumora_build_time "%s" UTC)
  set_source_files_properties(${PROJECT_SOURCE_DIR}/src/devtools/hud/widgets/SystemReadouts.cpp PROPERTIES
                              COMPILE_DEFINITIONS LUMORA_BUILD_TIME=${lumora_build_time} SKIP_UNITY_BUILD_INCLUSION ON)
else()
  add_library(lumora_presentation INTERFACE)
  target_include_directories(lumora_presentation INTERFACE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(lumora_presentation INTERFACE lumora_ui lumora_model)
endif()
