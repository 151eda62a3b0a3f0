# TvnHelp.Hlp, beside the program, is the topics of resources/help joined.
file(GLOB help_topics CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/help/*.html)
add_custom_command(OUTPUT TvnHelp.Hlp DEPENDS ${help_topics}
                   COMMAND ${CMAKE_COMMAND} -E cat ${help_topics} > TvnHelp.Hlp
                   COMMENT "Joining the help topics")
add_custom_target(tarvone_help ALL DEPENDS TvnHelp.Hlp)
