#pragma once
// The start-up call of a program that may reach the server program: the
// facades' back ends are the local back end in local mode and the remote
// back end in server mode. (RegistraBackEnds, in vbnucleo/local, installs
// the local one only, for programs that do not link vbremoto.)

void RegistraBackEndsRemotos();
