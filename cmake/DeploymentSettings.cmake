# What differs from one deployment to the next. docs/settings.md describes each; the defaults are nobody's account.

set(PITCHMOOR_ANALYTICS_URL "" CACHE STRING "Where screen views are posted; empty sends nothing")
set(PITCHMOOR_ANALYTICS_PROPERTY "pitchmoor" CACHE STRING "The analytics property")
set(PITCHMOOR_ADVERT_UNIT "" CACHE STRING "The interstitial advert unit; empty shows no adverts")
set(PITCHMOOR_STORE_ID "" CACHE STRING "The game's identifier in the store; empty never asks for a rating")
set(PITCHMOOR_LEADERBOARD_ID "pitchmoorMain" CACHE STRING "The leaderboard's identifier in the game service")
set(PITCHMOOR_CINDER_URL "https://example.com/cinder" CACHE STRING "The web address of Cinder")
set(PITCHMOOR_CINDER_PACKAGE "com.example.cinder" CACHE STRING "The store package of Cinder")
set(PITCHMOOR_WRENFOLD_URL "https://example.com/wrenfold" CACHE STRING "The web address of Wrenfold")
set(PITCHMOOR_WRENFOLD_PACKAGE "com.example.wrenfold" CACHE STRING "The store package of Wrenfold")

set(achievement_ids "")
foreach(score IN ITEMS 10 20 30 40 50 60 70 80 90 100 150 200)
    set(PITCHMOOR_ACHIEVEMENT_${score}_ID "achievement${score}"
        CACHE STRING "The game service's identifier of the achievement for ${score} goals")
    string(APPEND achievement_ids "R\"(${PITCHMOOR_ACHIEVEMENT_${score}_ID})\", ")
endforeach()

configure_file("${PROJECT_SOURCE_DIR}/src/app/DeploymentSettings.hpp.in"
               "${PROJECT_BINARY_DIR}/generated/app/DeploymentSettings.hpp" @ONLY)
