#pragma once
// CPreparaDemo: the steps that make this machine a demo site with one till
// (and another till's machine join it):
// the settings of the demo company DEMO, its base imported from the ERP
// stand-in into the server's company folder, the demo users' permissions,
// the software printer programmed to match the ERP's rates and payment
// forms, the channel settings for the running server program, and the
// master and branch-master records written through the facade on that
// server. Every step may run again: what is already in place is kept.

#include <cstdint>
#include <string>

class CQHBufferDados;
class CQHConexaoImpressora;

class CPreparaDemo {
public:
    static constexpr const char* kEmpresa = "DEMO";
    static constexpr const char* kSerie = "ZV2026ECF00000000001";

    // Settings of the company, installation, messages and printer (those
    // already set are kept); the company folder imported from the ERP when
    // it has no users yet; the permissions; the printer programmed.
    static bool PreparaBase(const std::string& pastaMensagens, std::string* erro);
    // The till's channel settings for the server listening on porta.
    static bool GravaCanal(uint32_t porta, std::string* erro);
    // Another till's machine joining the site whose settings are in
    // pastaSite (this process's settings are the new till's): its
    // installation folder, the site's messages, EAD key and salt, the
    // channel settings of the site's server, and its own software printer
    // (serial SerieCaixa(numero), till numero) set up and programmed as the
    // printer settings program leaves it. The printer's first control
    // record is the till's own start's work, through the server.
    static bool PreparaCaixa(const std::string& pastaSite, uint32_t numero, std::string* erro);
    // The serial of the demo printer of till numero (1: kSerie).
    static std::string SerieCaixa(uint32_t numero);
    // The ERP's registers imported again into the server's company base
    // through the server, as the supervisor's import screen does (a new
    // till's printer among them).
    static bool ImportaCadastros(const std::string& arquivoSenhas, std::string* erro);
    // Master and branch-master records through the facade on the server,
    // logged in as the demo supervisor (password from a 0600 file: the
    // first line of vberp_demo's password file).
    static bool GravaMestres(const std::string& arquivoSenhas, std::string* erro);
    // A pre-sale and a DAV of two items (the second cancelled in the
    // document) stored through the facade on the server as the pre-sale and
    // DAV programs store them, logged in as the demo supervisor: with
    // `sempre` false only a kind with no pending document of the branch
    // gets one. `chaves` gets "PV <key>" and "DAV <key>" lines of the
    // documents stored.
    static bool GravaPVDAV(const std::string& arquivoSenhas, bool sempre, std::string* chaves,
                           std::string* erro);

private:
    static bool ImportaEmpresa(std::string* erro);
    static bool GravaPermissoes(std::string* erro);
    // registra: the printer's first control record on the company folder
    // (the site's own till, set up before any server runs).
    static bool ProgramaImpressora(bool registra, std::string* erro);
    static bool RegistraControleImpressora(CQHConexaoImpressora& impressora,
                                           const std::string& serie, std::string* erro);
    // Logs the demo supervisor in on the server and runs the step on that
    // facade.
    template <class Passo>
    static bool ComFachada(const std::string& arquivoSenhas, Passo passo, std::string* erro);
    static bool GravaMestresPelaFachada(CQHBufferDados& fachada, std::string* erro);
    static bool GravaPVDAVPelaFachada(CQHBufferDados& fachada, uint32_t usuario, uint8_t tipo,
                                      bool sempre, std::string* chaves, std::string* erro);
};
