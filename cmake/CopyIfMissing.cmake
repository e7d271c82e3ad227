# Copies SOURCE to TARGET only when TARGET does not exist yet: the settings file beside the
# programs holds the user's port choice, which a rebuild must not reset.
if(NOT EXISTS "${TARGET}")
    configure_file("${SOURCE}" "${TARGET}" COPYONLY)
endif()
