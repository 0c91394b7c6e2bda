#pragma once
// Registers the till's PV/DAV screens with the kit's screen factory: the
// PV/DAV dialog (12178, activities 9, 10 and 18, on the engine running the
// activity and the server connections it hands over; opened outside one it
// answers IDCANCEL) and the PV/DAV lookup (12139) that the key field opens.
// The point-of-sale program calls this once at start-up.

void RegistraTelasPVDAV();
