/*
 * Simulates a small non-fiscal printer: settings live in an ini file in the installation folder,
 * and printing appends text to one file per port. Calls go in order: InicializaDriver sets the
 * family, IniciaPorta resolves and creates the ticket file, and then texts, cuts and bar codes all
 * pass through Imprime. ControleImpNaoFiscal supplies the injected conditions, such as printer
 * off, no paper or a refused send. Failures store a number through Falha; a later success does not
 * clear it, so the number has meaning just after a false return.
 */
#include "simuladores/ecf/QHConexaoImpNaoFiscalSimulada.h"

#include "plataforma/ArquivoIni.h"
#include "plataforma/Registro.h"
#include "plataforma/SistemaArquivos.h"
#include "simuladores/ecf/ControleImpNaoFiscal.h"

namespace {

constexpr const char* kSecao = "ImpressoraNaoFiscal";
// The installation folder of the system, where its settings file lives.
constexpr const char* kChaveProduto = "SOFTWARE\\ZV Revevuvo\\RE RUR";
// Both cut lines carry their own CR LF because AcionaGuilhotina hands them to Imprime without
// passing through ComCrLf.
constexpr const char* kLinhaCorte = "-------------------- corte ---------------------\r\n";
constexpr const char* kLinhaMeioCorte = "- - - - - - - - - - corte - - - - - - - - - - - \r\n";

std::string PastaInstalacao() {
    // A missing registry value becomes an empty string, which the callers treat as "no
    // installation folder". Trailing separators are dropped because the callers add "/"
    // themselves; a lone "/" is kept by the size check.
    std::string pasta =
        Registro::LeTexto(Colmeia::Maquina, kChaveProduto, "Path").value_or(std::string());
    while (pasta.size() > 1 && (pasta.back() == '/' || pasta.back() == '\\')) pasta.pop_back();
    return pasta;
}

// A port name becomes part of a file name, so it must be a bare name.
bool PortaValida(const std::string& porta) {
    // Rejecting dots, slashes and spaces keeps the ticket file inside the ticket folder: "../COM1"
    // fails at its first character.
    if (porta.empty() || porta.size() > 23) return false;
    for (char c : porta) {
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                  c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

// The printer feeds a line on "\n"; the file a person reads ends lines in CR LF.
std::string ComCrLf(const std::string& texto) {
    std::string r;
    r.reserve(texto.size() + 8);
    for (size_t i = 0; i < texto.size(); ++i) {
        // An existing CR LF stays as it is, while a bare "\n" gains a CR: "a\n\n" becomes
        // "a\r\n\r\n". The i == 0 test comes first so that texto[i - 1] is not read before the
        // start.
        if (texto[i] == '\n' && (i == 0 || texto[i - 1] != '\r')) r += '\r';
        r += texto[i];
    }
    return r;
}

bool CaractereCodabar(char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '$' || c == ':' || c == '/' || c == '.' ||
           c == '+';
}

bool LetraPartida(char c) { return c >= 'A' && c <= 'D'; }

// A picture of the bars, one element per bit, so that different codes look different.
std::string Barras(const std::string& codigo, int largura) {
    // Takes the low four bits of each character, lowest first; a set bit draws a bar of double
    // width. With largura 1, '7' (binary 0111 in those bits) gives "|| || || |", and the trailing
    // gap is trimmed at the end.
    std::string r;
    for (char c : codigo) {
        auto b = static_cast<unsigned char>(c);
        for (int bit = 0; bit < 4; ++bit) {
            r.append(static_cast<size_t>(largura) * ((b >> bit) & 1 ? 2 : 1), '|');
            r.append(static_cast<size_t>(largura), ' ');
        }
    }
    while (!r.empty() && r.back() == ' ') r.pop_back();
    return r;
}

}  // namespace

CQHConexaoImpNaoFiscalSimulada::~CQHConexaoImpNaoFiscalSimulada() { FechaPorta(); }

// Returns false so that callers can record the error and leave in one statement.
bool CQHConexaoImpNaoFiscalSimulada::Falha(uint32_t codigo) {
    ultimoErro_ = codigo;
    return false;
}

std::string CQHConexaoImpNaoFiscalSimulada::ArquivoConfiguracao() {
    std::string pasta = PastaInstalacao();
    return pasta.empty() ? std::string() : pasta + "/VbPivo.ini";
}

std::string CQHConexaoImpNaoFiscalSimulada::PastaTickets() {
    std::string ini = ArquivoConfiguracao();
    // An empty result means there is no installation folder; ArquivoTickets passes it on, and
    // IniciaPorta turns it into kErroPorta.
    if (ini.empty()) return {};
    std::string pasta = ArquivoIni::LeTexto(ini, kSecao, "PastaTickets", "");
    if (!pasta.empty()) return pasta;
    return PastaInstalacao() + "/ImpressoraNaoFiscal";
}

std::string CQHConexaoImpNaoFiscalSimulada::ArquivoTickets(const std::string& porta) {
    std::string pasta = PastaTickets();
    if (pasta.empty() || !PortaValida(porta)) return {};
    return pasta + "/Tickets_" + porta + ".txt";
}

bool CQHConexaoImpNaoFiscalSimulada::InicializaDriver(int familia) {
    // Ending the previous session first means that a refused start also leaves the port closed and
    // the family at 0.
    FinalizaDriver();
    if (ControleImpNaoFiscal::FalhaDriver() || familia < 1 || familia > 3)
        return Falha(kErroDriver);
    familia_ = familia;
    return true;
}

void CQHConexaoImpNaoFiscalSimulada::FinalizaDriver() {
    FechaPorta();
    familia_ = 0;
}

bool CQHConexaoImpNaoFiscalSimulada::GetRegistryUsaImpNaoFiscal() {
    std::string ini = ArquivoConfiguracao();
    // A missing key reads as 0, that is, not used. Unlike GetRegistryModeloPorta, this getter
    // leaves the last error number alone.
    return !ini.empty() && ArquivoIni::LeInteiro(ini, kSecao, "Utiliza", 0) != 0;
}

bool CQHConexaoImpNaoFiscalSimulada::GetRegistryImprimeAoGravar() {
    std::string ini = ArquivoConfiguracao();
    return !ini.empty() && ArquivoIni::LeInteiro(ini, kSecao, "ImprimeAoGravar", 0) != 0;
}

std::string CQHConexaoImpNaoFiscalSimulada::GetRegistryModelo() {
    std::string ini = ArquivoConfiguracao();
    return ini.empty() ? std::string() : ArquivoIni::LeTexto(ini, kSecao, "Modelo", "");
}

std::string CQHConexaoImpNaoFiscalSimulada::GetRegistryPorta() {
    std::string ini = ArquivoConfiguracao();
    return ini.empty() ? std::string() : ArquivoIni::LeTexto(ini, kSecao, "Porta", "");
}

bool CQHConexaoImpNaoFiscalSimulada::GetRegistryModeloPorta(std::string& modelo, std::string& porta) {
    std::string ini = ArquivoConfiguracao();
    if (ini.empty()) return Falha(kErroConfiguracao);
    // Both outputs are overwritten before the check, so after a false return they may hold empty
    // or partial settings; without a settings file they stay untouched.
    modelo = ArquivoIni::LeTexto(ini, kSecao, "Modelo", "");
    porta = ArquivoIni::LeTexto(ini, kSecao, "Porta", "");
    if (modelo.empty() || porta.empty()) return Falha(kErroConfiguracao);
    return true;
}

bool CQHConexaoImpNaoFiscalSimulada::SetRegistryModeloPorta(const std::string& modelo,
                                                    const std::string& porta, bool imprimeAoGravar,
                                                    bool usaImpressora) {
    std::string ini = ArquivoConfiguracao();
    // Values are checked before the file is opened for change, so a refused model or port leaves
    // the stored settings as they were. Empty strings are accepted here, although
    // GetRegistryModeloPorta later reports them as missing.
    if (ini.empty() || !ArquivoIni::ValorValido(modelo) || !ArquivoIni::ValorValido(porta))
        return Falha(kErroGravaConfiguracao);
    // The && chain stops at the first Define that fails, and the false result is what Altera
    // receives from the callback.
    bool gravado = ArquivoIni::Altera(ini, [&](ArquivoIni& arq) {
        return arq.Define(kSecao, "Utiliza", usaImpressora ? "1" : "0") &&
               arq.Define(kSecao, "Modelo", modelo) && arq.Define(kSecao, "Porta", porta) &&
               arq.Define(kSecao, "ImprimeAoGravar", imprimeAoGravar ? "1" : "0");
    });
    return gravado || Falha(kErroGravaConfiguracao);
}

bool CQHConexaoImpNaoFiscalSimulada::IniciaPorta(const std::string& porta) {
    // The old port is closed before any check, so a failed reopening cannot leave later texts
    // going to the previous file.
    FechaPorta();
    if (familia_ == 0) return Falha(kErroDriver);
    if (ControleImpNaoFiscal::FalhaPorta()) return Falha(kErroPorta);
    // The name is validated before CriaPastas runs, so a refused port creates no folder. The path
    // and the open flag are set last, once an empty append has succeeded.
    std::string arquivo = ArquivoTickets(porta);
    if (arquivo.empty()) return Falha(kErroPorta);
    if (!sistemaarquivos::CriaPastas(PastaTickets(), 0777)) return Falha(kErroPorta);
    // The tape file must take appends; it is created empty when missing.
    if (!sistemaarquivos::Acrescenta(arquivo, {}, 0666, false)) return Falha(kErroPorta);
    arquivo_ = arquivo;
    portaAberta_ = true;
    return true;
}

bool CQHConexaoImpNaoFiscalSimulada::FechaPorta() {
    portaAberta_ = false;
    arquivo_.clear();
    return true;
}

bool CQHConexaoImpNaoFiscalSimulada::ConfiguraModeloImpressora(int modelo) {
    if (!portaAberta_) return Falha(kErroPorta);
    modelo_ = modelo;
    return true;
}

// A closed port reports kErroPorta whatever the caller passes; codigo is used when the printer is
// off or out of paper. The same empty paper tray thus gives 487 from Le_Status and 489 from
// Imprime.
bool CQHConexaoImpNaoFiscalSimulada::Pronta(uint32_t codigo) {
    if (!portaAberta_) return Falha(kErroPorta);
    if (ControleImpNaoFiscal::Desligada() || ControleImpNaoFiscal::SemPapel()) return Falha(codigo);
    return true;
}

bool CQHConexaoImpNaoFiscalSimulada::Le_Status() { return Pronta(kErroStatus); }

bool CQHConexaoImpNaoFiscalSimulada::Imprime(const std::string& texto) {
    if (!Pronta(kErroImpressao)) return false;
    // The send is counted after Pronta, so a text refused because the printer is off or has no
    // paper does not use one up.
    if (!ControleImpNaoFiscal::ConsomeEnvio()) return Falha(kErroImpressao);
    return sistemaarquivos::Acrescenta(arquivo_, texto, 0666, false) ? true : Falha(kErroImpressao);
}

bool CQHConexaoImpNaoFiscalSimulada::BematechTX(const std::string& texto) {
    return Imprime(ComCrLf(texto));
}

bool CQHConexaoImpNaoFiscalSimulada::AcionaGuilhotina(int modo) {
    if (modo != 0 && modo != 1) return Falha(kErroImpressao);
    return Imprime(modo == 0 ? kLinhaCorte : kLinhaMeioCorte);
}

bool CQHConexaoImpNaoFiscalSimulada::ConfiguraCodigoBarras(int altura, int largura, int posicao, int fonte,
                                                   int margem) {
    if (!portaAberta_) return Falha(kErroPorta);
    // The whole set is checked before the first assignment, so a refused call keeps the earlier
    // settings. The lower bound on margem also matters to the later cast to size_t.
    if (altura < 1 || altura > 255 || largura < 1 || largura > 3 || posicao < 0 || posicao > 3 ||
        fonte < 0 || fonte > 1 || margem < 0 || margem > 40)
        return Falha(kErroImpressao);
    alturaBarras_ = altura;
    larguraBarras_ = largura;
    posicaoTexto_ = posicao;
    margem_ = margem;
    return true;
}

bool CQHConexaoImpNaoFiscalSimulada::ImprimeCodigoBarrasCODABAR(const std::string& codigo) {
    if (!portaAberta_) return Falha(kErroPorta);
    std::string dados = codigo;
    // Letters are stripped when both ends have one: "A123B" gives "123", but "A123" stays whole
    // and is refused at its 'A'. The size test keeps a lone "A" from serving as both ends, which
    // would make size() - 2 wrap around.
    bool partida = dados.size() >= 2 && LetraPartida(dados.front()) && LetraPartida(dados.back());
    if (partida) dados = dados.substr(1, dados.size() - 2);
    // The limit of 40 counts the data without start and stop letters. "AB" ends up empty here and
    // is refused.
    if (dados.empty() || dados.size() > 40) return Falha(kErroImpressao);
    for (char c : dados)
        if (!CaractereCodabar(c)) return Falha(kErroImpressao);
    // Bars include the start and stop letters, with 'A' at both ends when the caller gave none:
    // "123" is drawn as "A123A". The readable text shows just the data.
    std::string completo = partida ? codigo : "A" + dados + "A";

    std::string margem(static_cast<size_t>(margem_), ' ');
    std::string texto;
    if (posicaoTexto_ == 1 || posicaoTexto_ == 3) texto += margem + dados + "\r\n";
    // Taller bars take more lines of paper, as on the printer.
    int linhas = alturaBarras_ >= 120 ? 2 : 1;
    for (int i = 0; i < linhas; ++i) texto += margem + Barras(completo, larguraBarras_) + "\r\n";
    if (posicaoTexto_ == 2 || posicaoTexto_ == 3) texto += margem + dados + "\r\n";
    // Text and bars go out in one call, so the whole bar code counts as a single send.
    return Imprime(texto);
}

// The drawer answers without paper; only a printer that is off ignores it.
bool CQHConexaoImpNaoFiscalSimulada::AcionaGaveta() {
    if (!portaAberta_) return Falha(kErroPorta);
    if (ControleImpNaoFiscal::Desligada()) return Falha(kErroStatus);
    ControleImpNaoFiscal::AbreGaveta();
    return true;
}

bool CQHConexaoImpNaoFiscalSimulada::VerificaEstadoGaveta(bool& aberta) {
    if (!portaAberta_) return Falha(kErroPorta);
    if (ControleImpNaoFiscal::Desligada()) return Falha(kErroStatus);
    // On the failing paths above, aberta keeps the caller's value.
    aberta = ControleImpNaoFiscal::GavetaAberta();
    return true;
}
