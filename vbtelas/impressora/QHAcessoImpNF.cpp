/*
 * Prints pre-sale and DAV tickets on the non-fiscal printer and keeps its settings. ImprimirPVDAV
 * makes a connection, takes model and port from the registry, starts the driver, opens the port,
 * sends the ticket, cuts the paper and closes again. A failed step leaves a numbered warning in
 * the last error record: 485 for the driver, 486 the port, 487 the status, 488 the settings and
 * 489 a ticket broken off. The table of models links the configured name to the two numbers the
 * driver needs.
 */
#include "vbtelas/impressora/QHAcessoImpNF.h"

#include <cstdio>
#include <strings.h>

#include "plataforma/Relogio.h"
#include "vbnucleo/arquivos/QHChaveComposta.h"
#include "vbnucleo/registros/QHDadosCliente.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbnucleo/registros/QHDadosPVDAV.h"
#include "vbnucleo/registros/QHDadosVendedor.h"
#include "vbtelas/impressora/TextoImpressora.h"

namespace {

// texto is the name kept in the settings, familia goes to InicializaDriver and numero to
// ConfiguraModeloImpressora. "Bematech MP-4200 TH", for one, starts family 2 and then sets model
// 7.
struct Modelo {
    const char* texto;
    int familia;
    int numero;
};
// Indexed by CQHAcessoImpNF::eModelo.
constexpr Modelo kModelos[] = {
    {"", 0, 0},
    {"Bematech MP-20 MI", 1, 0},
    {"Bematech MP-20 CI", 1, 0},
    {"Bematech MP-2000 TH", 1, 0},
    {"Bematech MP-2100 TH", 1, 0},
    {"Bematech MP-2500 TH", 2, 7},
    {"Bematech MP-4200 TH", 2, 7},
    {"Bematech MP-4000 TH", 3, 5},
};
// Taken from the table itself, so a new row widens the bounds used below; eModelo must gain its
// value at the same position.
constexpr int kQuantidadeModelos = static_cast<int>(sizeof kModelos / sizeof kModelos[0]);

// A value outside the table falls back to entry 0, so 9 gives an empty name, family 0 and number 0
// instead of a read past the end.
const Modelo& DoModelo(CQHAcessoImpNF::eModelo modelo) {
    const int i = static_cast<int>(modelo);
    return kModelos[i > 0 && i < kQuantidadeModelos ? i : 0];
}

// Converted once to CP-1252, where each accented letter is a single byte, and sent both above and
// below the ticket's text.
const std::string kCabecalho =
    TextoImpressora::ParaCp1252("*********** NÃO É DOCUMENTO FISCAL ***********\n");
const std::string kRodape =
    TextoImpressora::ParaCp1252("Favor apresentar esse ticket no caixa para\nemissão do cupom fiscal.\n");
const char* const kFimLinha = "\n";

}  // namespace

CQHAcessoImpNF::~CQHAcessoImpNF() { Finaliza(); }

// Returns false so that a failing step can record its warning and leave in one statement.
bool CQHAcessoImpNF::SetAviso(uint32_t numero) {
    GetConexoes()->GetUltimoErro()->SetAviso(numero, 0);
    return false;
}

const char* CQHAcessoImpNF::GetStringModelo(eModelo modelo) { return DoModelo(modelo).texto; }

// Compares whole names without regard to case. "Bematech MP-20" alone matches nothing, and an
// unknown or empty name gives eModeloNenhum, whose family is 0.
CQHAcessoImpNF::eModelo CQHAcessoImpNF::GetEnumModelo(const std::string& modelo) {
    for (int i = 1; i < kQuantidadeModelos; ++i) {
        if (strcasecmp(modelo.c_str(), kModelos[i].texto) == 0) return static_cast<eModelo>(i);
    }
    return eModeloNenhum;
}

int CQHAcessoImpNF::GetNumeroModeloImpressora(const std::string& modelo) {
    return GetNumeroModeloImpressoraEnum(GetEnumModelo(modelo));
}

int CQHAcessoImpNF::GetNumeroModeloImpressoraEnum(eModelo modelo) {
    return DoModelo(modelo).numero;
}

// With no connection the answer is false, the same as for a printer switched off in the settings.
bool CQHAcessoImpNF::GetUsaImpressora() {
    PtrConexaoImpNaoFiscal conexao = DriverImpNaoFiscal::CriaConexao();
    return conexao && conexao->GetRegistryUsaImpNaoFiscal();
}

bool CQHAcessoImpNF::GetImprimirAoGravar() {
    PtrConexaoImpNaoFiscal conexao = DriverImpNaoFiscal::CriaConexao();
    return conexao && conexao->GetRegistryImprimeAoGravar();
}

// An empty text can mean either no connection or no model stored.
std::string CQHAcessoImpNF::GetModeloConfigurado() {
    PtrConexaoImpNaoFiscal conexao = DriverImpNaoFiscal::CriaConexao();
    return conexao ? conexao->GetRegistryModelo() : std::string();
}

std::string CQHAcessoImpNF::GetPortaConfigurada() {
    PtrConexaoImpNaoFiscal conexao = DriverImpNaoFiscal::CriaConexao();
    return conexao ? conexao->GetRegistryPorta() : std::string();
}

bool CQHAcessoImpNF::SetConfiguracao(const std::string& modelo, const std::string& porta,
                                     bool imprimirAoGravar, bool usaImpressora) {
    PtrConexaoImpNaoFiscal conexao = DriverImpNaoFiscal::CriaConexao();
    return conexao &&
           conexao->SetRegistryModeloPorta(modelo, porta, imprimirAoGravar, usaImpressora);
}

bool CQHAcessoImpNF::GetRegistryModeloPorta(CQHConexaoImpNaoFiscal& conexao, std::string& modelo,
                                            std::string& porta) {
    if (!conexao.GetRegistryModeloPorta(modelo, porta)) return SetAviso(488);
    return true;
}

bool CQHAcessoImpNF::GetRegistryUsaImpNaoFiscal(CQHConexaoImpNaoFiscal& conexao) {
    return conexao.GetRegistryUsaImpNaoFiscal();
}

// Only the family chooses the driver, so models of one family start alike and are told apart later
// by ConfiguraModeloImpressora.
bool CQHAcessoImpNF::InicializaAcesso(CQHConexaoImpNaoFiscal& conexao, eModelo modelo) {
    // Ends any earlier driver instance first.
    conexao.FechaPorta();
    conexao.FinalizaDriver();
    if (!conexao.InicializaDriver(DoModelo(modelo).familia)) return SetAviso(485);
    return true;
}

// The order matters: the settings name the model, the model picks the driver, and the driver must
// run before the port can open. With the printer switched off it returns true without opening
// anything, so true alone does not mean a port is ready.
bool CQHAcessoImpNF::InicializaPortaComunicacao(CQHConexaoImpNaoFiscal& conexao) {
    if (!GetRegistryUsaImpNaoFiscal(conexao)) return true;
    std::string modelo, porta;
    if (!GetRegistryModeloPorta(conexao, modelo, porta)) return false;
    if (!InicializaAcesso(conexao, GetEnumModelo(modelo))) return false;
    if (!conexao.IniciaPorta(porta)) return SetAviso(486);
    conexao.ConfiguraModeloImpressora(GetNumeroModeloImpressora(modelo));
    if (!conexao.Le_Status()) return SetAviso(487);
    return true;
}

bool CQHAcessoImpNF::FinalizaAcesso(CQHConexaoImpNaoFiscal& conexao) {
    conexao.FechaPorta();
    conexao.FinalizaDriver();
    return true;
}

// Takes one ticket from connection to cut. The result is held in impresso so that the cut and the
// closing happen whether or not the ticket came out whole.
bool CQHAcessoImpNF::ImprimirPVDAV(CQHDadosPVDAV* documento) {
    PtrConexaoImpNaoFiscal conexao = DriverImpNaoFiscal::CriaConexao();
    if (!conexao) return SetAviso(485);
    // A printer switched off counts as success, so the caller can go on without a ticket.
    if (!conexao->GetRegistryUsaImpNaoFiscal()) return true;
    if (!InicializaPortaComunicacao(*conexao)) return false;
    if (!conexao->Le_Status()) return SetAviso(487);
    const bool impresso = SetDadosPVDAV(*conexao, documento);
    // SetDadosPVDAV only answers false, so the number for a broken ticket is given here.
    if (!impresso) SetAviso(489);
    // The paper is cut also after a broken ticket.
    conexao->AcionaGuilhotina(0);
    FinalizaAcesso(*conexao);
    return impresso;
}

// Sends the parts in paper order: header, identification, title, footer, header again, bar code
// and feed. The first refused send or unreadable record ends it, and what was already sent stays
// on the paper.
bool CQHAcessoImpNF::SetDadosPVDAV(CQHConexaoImpNaoFiscal& conexao, CQHDadosPVDAV* documento) {
    // Sends the text as it is, so accented text must be converted to CP-1252 before it gets here.
    auto envia = [&](const std::string& texto) { return conexao.BematechTX(texto); };
    if (!conexao.Le_Status()) return false;
    if (!envia(kCabecalho) || !envia(kFimLinha)) return false;
    const uint8_t tipo = documento->GetTipoPVDAV();
    // A pre-sale, type 1, prints without branch, date, seller or customer, and so needs none of
    // their records. For the other types a negative read result ends the ticket.
    if (tipo != 1) {
        CQHBufferDados* dados = GetConexoes();
        CQHDadosFilial filial;
        if (dados->LeFilial(documento->GetPonteiroFilial(), &filial) < 0) return false;
        if (!envia(TextoImpressora::ParaCp1252(filial.GetNomeFantasia())) || !envia(kFimLinha)) {
            return false;
        }
        CQHDadosVendedor vendedor;
        CQHDadosCliente cliente;
        // Pointer 0 means no seller, and the record keeps its empty name. The line is still
        // printed, with nothing after the label; the customer below follows the same rule.
        if (documento->GetPonteiroVendedor() != 0 &&
            dados->LeBufferVendedor(documento->GetPonteiroVendedor(), &vendedor) < 0) {
            return false;
        }
        if (documento->GetPonteiroCliente() != 0 &&
            dados->LeBufferCliente(documento->GetPonteiroCliente(), &cliente) < 0) {
            return false;
        }
        const DataHora hoje = Relogio::Atual().Agora();
        char data[16];
        std::snprintf(data, sizeof data, "%02d/%02d/%04d", hoje.dia, hoje.mes, hoje.ano);
        const std::string bloco = "Data: " + std::string(data) + "\nVendedor: " +
                                  vendedor.GetNome() + "\nCliente: " + cliente.GetNome() + "\n";
        if (!envia(TextoImpressora::ParaCp1252(bloco)) || !envia(kFimLinha)) return false;
    }
    // The sequence number is padded with zeros to 10 digits for a pre-sale and 13 for a DAV or
    // DAV-OS: 42 becomes 0000000042 or 0000000000042. A type other than 1, 2 or 4 leaves the title
    // empty.
    char numero[32] = "";
    std::string titulo;
    const long long sequencial = static_cast<long long>(documento->GetNumeroSequencial());
    if (tipo == 1) {
        std::snprintf(numero, sizeof numero, "%010lld", sequencial);
        titulo = "Pré-Venda: " + std::string(numero) + "\n\n";
    } else if (tipo == 2 || tipo == 4) {
        std::snprintf(numero, sizeof numero, "%013lld", sequencial);
        titulo = std::string(tipo == 2 ? "DAV: " : "DAV-OS: ") + numero + "\n\n";
    }
    if (!envia(TextoImpressora::ParaCp1252(titulo))) return false;
    if (!envia(kRodape) || !envia(kCabecalho)) return false;
    if (!conexao.ConfiguraCodigoBarras(162, 1, 2, 0, 5)) return false;
    std::string codigo;
    // Drops the separators of the composite key, so 20261214-000123 is printed as 20261214000123.
    for (char c : CQHChaveComposta::ChaveCompostaToString(documento->GetChaveCompostaPVDAV())) {
        if (c != '.' && c != '/' && c != '-') codigo += c;
    }
    if (!conexao.ImprimeCodigoBarrasCODABAR(codigo)) return false;
    // Moves the paper on past the bar code before ImprimirPVDAV cuts it.
    for (int i = 0; i < 3; ++i)
        if (!envia(kFimLinha)) return false;
    return true;
}
