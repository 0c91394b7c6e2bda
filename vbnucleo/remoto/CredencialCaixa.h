#pragma once
// CCredencialCaixa: the till's credential on the server program. After a
// password login at the till (the first one, and every operator change's),
// Emite asks the server for one (bound there to the company, the printer
// serial and that user) and keeps it in a file of this machine (mode 0600)
// named by the machine setting SOFTWARE\ZV Revevuvo\RE RUR\Servidor,
// "ArquivoCredencial", default CredencialCaixa in the settings folder. The
// kept one goes with the request: it shows the server that the login is at
// that till, so it may replace another operator's. At a restart without a
// login, Troca exchanges it for a session of the control file's user, who
// must be the user it is bound to. The credential is never logged nor shown.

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
    // one. 0, or the server's or the transport's status (canal::kAcessoNegado
    // when the till's live credential is another user's and neither the one
    // kept here nor a supervisor's session may replace it).
    static long Emite(const std::string& numeroSerial);

    // The kept credential for a session of usuario: 0 sets the process's
    // session token (CSessaoCanal) and fills *dados. canal::kArquivoAusente
    // when none is kept or it is readable by others; canal::kLoginRecusado
    // when the server refused it (revoked, replaced, another company,
    // printer or user). The credential stays kept either way: at the next
    // operator change it shows the login is at this till.
    static long Troca(const std::string& empresa, const std::string& numeroSerial,
                      uint32_t usuario, CQHDadosUsuario* dados);

private:
    // The kept credential, or empty when none is kept, it is readable by
    // others or malformed.
    static std::string Guardada();
};
