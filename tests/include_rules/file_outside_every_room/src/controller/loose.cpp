// a file in no room
