# The game looks for its assets beside itself, so both go into one folder, and bin/ gets a link to it.

install(TARGETS pitchmoor DESTINATION lib/pitchmoor)
install(DIRECTORY "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/assets" DESTINATION lib/pitchmoor)

file(MAKE_DIRECTORY "${PROJECT_BINARY_DIR}/link")
file(CREATE_LINK ../lib/pitchmoor/pitchmoor "${PROJECT_BINARY_DIR}/link/pitchmoor" SYMBOLIC)
install(FILES "${PROJECT_BINARY_DIR}/link/pitchmoor" DESTINATION bin)
