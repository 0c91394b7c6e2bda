#pragma once
// CCredencialCaixa: the till's credential on the server program. After a
// password login at the till (the first one, and an operator change's), Emite
// asks the server for one (bound there to the company, the printer serial and
// that user) and keeps it in a file of this machine
// (mode 0600) named by the machine setting SOFTWARE\ZV Revevuvo\RE RUR\Servidor,
// "ArquivoCredencial", default CredencialCaixa in the settings folder. At a
// restart without a login, Troca exchanges it for a session of the control
// file's user, who must be that user. The credential is never logged nor
// shown.

#include <cstdint>
#include <string>

#include "vbnucleo/registros/QHDadosUsuario.h"

class CCredencialCaixa {
public:
    static std::string Arquivo();
    static bool Existe();
    // Removes the kept credential (a revoked one, or at the till's close-down).
    static void Apaga();

    // With the process's session of a password login: a new credential for
    // this company's till with that printer, kept in place of any earlier
    // one. 0, or the server's or the transport's status.
    static long Emite(const std::string& numeroSerial);

    // The kept credential for a session of usuario: 0 sets the process's
    // session token (CSessaoCanal) and fills *dados. canal::kArquivoAusente
    // when none is kept or it is readable by others; canal::kLoginRecusado
    // when the server refused it (revoked, another company, printer or user): the kept one is removed, so the next operator change
    // asks for a login. Any other status: the server was not reached; the
    // credential is kept for the next start.
    static long Troca(const std::string& empresa, const std::string& numeroSerial,
                      uint32_t usuario, CQHDadosUsuario* dados);
};
