# The game's model: the server link (net) and the player's state (player), with the model folders that
# later join them (without their ui/ subfolders), link as one library, lumora_model: they call one another in both directions.
set(lumora_model_folders net player monetization offers events)
set(lumora_model_sources)
foreach(folder ${lumora_model_folders})
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
  # Views of a model folder live in a ui/ subfolder (events/battlepass/ui) and link with the presentation.
  list(FILTER found EXCLUDE REGEX "/src/${folder}/([^/]+/)?ui/")
  list(APPEND lumora_model_sources ${found})
endforeach()
if(lumora_model_sources)
  add_library(lumora_model STATIC ${lumora_model_sources})
  # A large library: batches of thirty-two emit the common inline code and templates half as often.
  set_target_properties(lumora_model PROPERTIES UNITY_BUILD_BATCH_SIZE 32)
  target_include_directories(lumora_model PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(lumora_model PUBLIC lumora_library lumora_engine lumora_framework lumora_device lumora_stage
                                            lumora_base)
else()
  add_library(lumora_model INTERFACE)
  target_include_directories(lumora_model INTERFACE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(lumora_model INTERFACE lumora_library)
endif()
