# Fresh slots: noise in slot 0, a game cut short in slot 1, slot 2 empty.
#   cmake -DDATA=<data dir> -DSOURCE=<this folder> -P put_files.cmake
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA}/0 ${DATA}/1 ${DATA}/2)
file(COPY_FILE ${SOURCE}/noise.bin ${DATA}/0/gamedata.assets)
file(COPY_FILE ${SOURCE}/cut_short.bin ${DATA}/1/gamedata.assets)
