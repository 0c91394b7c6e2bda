/*
 * Loads, presents and stores the settings of a fiscal printer for the maker chosen in the dialog.
 * CarregarDados fills m_dados from the maker's settings, and MudaFabricante derives the state of
 * the controls from it, so loading comes first. Grava takes the dialog's fields into m_dados and
 * gives maker and agreement flag to the driver; ValidarConfiguracao then writes the maker's own
 * settings and asks the printer for its serial number. A refused step on that path ends in Aviso,
 * which returns false, and earlier steps are not undone. Driver, folder and clipboard are reached
 * through m_seams.
 */
#include "vbtelas/impressora/ModeloConfiguraImpressora.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <utility>

#include "plataforma/TiposWin.h"
#include "vbnucleo/base/QHConfiguracaoIniFiles.h"
#include "vbnucleo/base/QHFuncoesTexto.h"
#include "vbnucleo/base/QHTabelasCodigo.h"
#include "vbtelas/kit/RotinasTela.h"

using M = ModeloConfiguraImpressora;
using F = CQHConexaoImpressora::QHFabricanteImpressora;

namespace {

constexpr const char* kSecao = "Sistema";
constexpr const char* kSoftwareHouse = "SoftwareHouse";

// The cast to unsigned char matters for accented bytes: as a negative char they would be outside
// the range std::toupper accepts.
std::string Maiusculas(std::string t) {
    for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return t;
}

// std::to_string takes the value as a number, so 1 becomes the digit "1" and not the character
// with code 1.
std::string Byte(uint8_t v) { return std::to_string(v); }

// Starts from 0, so a key for which GetValor leaves the variable untouched reads as off.
uint8_t LeByte(const CQHConfiguracaoIniFiles& ini, const char* chave) {
    uint8_t v = 0;
    ini.GetValor(kSecao, chave, v);
    return v;
}

// Writes the keys in order and stops at the first refused one (the settings
// class has shown 18 for it).
bool GravaChaves(CQHConfiguracaoIniFiles& ini, const char* secao,
                 std::initializer_list<std::pair<const char*, std::string>> chaves) {
    for (const auto& [chave, valor] : chaves)
        if (!ini.SetValor(secao, chave, valor)) return false;
    return true;
}

}  // namespace

M::ModeloConfiguraImpressora(Seams seams) : m_seams(std::move(seams)) {}

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. The numbers are the maker codes that Grava, CarregarDados and MudaFabricante take.
const std::vector<std::pair<std::string, int>>& M::Fabricantes() {
    static const std::vector<std::pair<std::string, int>> lista{
        {"Bematech", 1}, {"Daruma", 2}, {"Epson", 4}, {"Sweda", 5}};
    return lista;
}

// Codes outside 1 to 5 count as no maker, which covers the FabricanteNenhum that Limpar stores.
int M::FabricanteSelecionavel() {
    const int f = m_seams.conexao()->GetRegistryFabricante();
    return f == F::FabricanteElgin || f < 1 || f > 5 ? kNenhum : f;
}

// Overwrites the fields the maker's loader reads and leaves the others in m_dados as they were;
// m_dados.fabricante is not set here. Epson has no loader, so for it just the agreement flag and
// the port handling below run.
void M::CarregarDados(int fabricante) {
    switch (fabricante) {
        case F::FabricanteBematech:
            CarregarBematech();
            break;
        case F::FabricanteDaruma:
            CarregarDaruma();
            break;
        case F::FabricanteElgin:
            CarregarElgin();
            break;
        case F::FabricanteSweda:
            CarregarSweda();
            break;
        default:
            break;
    }
    // Reduces the driver's value to 0 or 1: anything but 1, such as 2, counts as no agreement.
    m_dados.convenio = m_seams.conexao()->GetRegistryConvenioImpressora() == 1 ? 1 : 0;
    const std::string porta = Maiusculas(m_dados.porta);
    if (porta == "USB") {
        m_dados.usb = true;
        m_dados.porta.clear();
    } else {
        m_dados.usb = false;
        if (porta == "DEFAULT") m_dados.porta.clear();
    }
}

// Starts from the USB and port state common to the makers, then lets the selected maker add or
// override. With m_dados.usb set, the port list is disabled and cleared, since USB takes the place
// of a port. Lists a maker does not use stay at -1 and are cleared.
M::Controles M::MudaFabricante(int fabricante) const {
    Controles c;
    c.usbHabilitado = true;
    c.usbMarcado = m_dados.usb;
    c.portaHabilitada = !m_dados.usb;
    c.limpaPorta = m_dados.usb;
    switch (fabricante) {
        case F::FabricanteBematech:
            c.mfbHabilitado = true;
            c.mfbMarcado = m_dados.convenio != 0;
            c.gavetaHabilitada = c.logHabilitado = c.logDiarioHabilitado = true;
            c.gaveta = m_dados.gaveta;
            c.log = m_dados.log;
            c.logDiario = m_dados.logDiario;
            break;
        case F::FabricanteDaruma:
            c.gavetaHabilitada = c.logHabilitado = true;
            c.gaveta = m_dados.gaveta;
            c.log = m_dados.log;
            break;
        case F::FabricanteElgin:
            c.gavetaHabilitada = true;
            c.gaveta = m_dados.gaveta;
            break;
        case F::FabricanteSweda:
            // Overrides the common start values: GravarSweda writes no port, so neither USB nor a
            // port can be chosen.
            c.usbHabilitado = c.usbMarcado = false;
            c.portaHabilitada = false;
            c.limpaPorta = true;
            c.gavetaHabilitada = c.logHabilitado = c.logDiarioHabilitado = true;
            c.gaveta = m_dados.gaveta;
            c.log = m_dados.log;
            c.logDiario = m_dados.logDiario;
            break;
        default:  // Epson, and no maker
            // Drops the USB and port state set above the switch, leaving all controls disabled and
            // the lists cleared.
            c = Controles{};
            break;
    }
    return c;
}

// The constant false lets a caller show the warning and fail in a single return.
bool M::Aviso(int32_t numero, void* dono) {
    MostraMensagem(static_cast<wxWindow*>(dono), numero, MB_OK | MB_ICONWARNING);
    return false;
}

bool M::Grava(const Dados& dados, void* dono) {
    // Checked before m_dados is replaced, so a refused maker leaves the earlier fields and the
    // driver untouched. Elgin passes, although the list does not offer it.
    if (dados.fabricante < 1 || dados.fabricante > 5) return Aviso(150, dono);
    m_dados = dados;
    // The settings have no USB flag of their own; the port text carries it and replaces any port
    // the dialog passed.
    if (m_dados.usb) m_dados.porta = "USB";
    {
        PtrConexaoImpressora c = m_seams.conexao();
        // The maker goes first, and if it is refused the agreement flag is not attempted.
        // ValidarConfiguracao relies on the maker being stored by now.
        if (!c->SetRegistryFabricante(static_cast<F>(m_dados.fabricante)) ||
            !c->SetRegistyConvenioImpressora(m_dados.convenio)) {
            return Aviso(19, dono);
        }
    }
    return ValidarConfiguracao(dono);
}

// The settings are written before the printer is opened, and the serial number is read after the
// state check. The first failure ends the method with its own warning: 20 for the settings, 21 to
// 23 for the printer, 164 for storing the serial number.
bool M::ValidarConfiguracao(void* dono) {
    bool escrito = true;
    switch (m_dados.fabricante) {
        case F::FabricanteBematech:
            escrito = GravarBematech();
            break;
        case F::FabricanteDaruma:
            escrito = GravarDaruma();
            break;
        case F::FabricanteElgin:
            escrito = GravarElgin();
            break;
        case F::FabricanteEpson:
            escrito = GravarEpson();
            break;
        case F::FabricanteSweda:
            escrito = GravarSweda();
            break;
        default:
            break;
    }
    if (!escrito) return Aviso(20, dono);
    std::string serie;
    {
        PtrConexaoImpressora c = m_seams.conexao();
        // The call names no maker; what the driver knows of the choice is what Grava stored just
        // before.
        if (!c->InstanciarImpressora(F::FabricanteNenhum)) return Aviso(21, dono);
        REG_VBDRIVER_STATUS_IMPRESSORA estado{};
        if (!c->VerificaEstadoImpressora(estado)) return Aviso(22, dono);
        if (!c->NumeroSerie(serie)) return Aviso(23, dono);
        // The result is held back so that the printer is released before a refusal to store the
        // serial number is reported.
        const bool guardado = c->SetRegistyNumeroSerie(serie);
        c->LiberarImpressora();
        if (!guardado) return Aviso(164, dono);
    }
    // The clipboard function is optional, and calling an empty std::function would throw.
    if (m_seams.areaTransferencia) m_seams.areaTransferencia(serie);
    MostraMensagemTexto(TIPO_MENSAGEM_INFORMACAO,
                        "A configuração da impressora foi realizada com sucesso.\n\n\n"
                        "Número de série da impressora fiscal: " +
                            serie +
                            "\n\n\n"
                            "Conteúdo disponível na área de transferência.",
                        static_cast<wxWindow*>(dono));
    return true;
}

void M::Limpar() {
    m_dados = Dados{};
    m_seams.conexao()->SetRegistryFabricante(F::FabricanteNenhum);
}

// Bytes 0 to 9 hold the port and byte 10 the drawer as the character '1' or '0'. The record starts
// zeroed, so a shorter port is padded with zero bytes, while one of ten or more characters fills
// the field without a terminator.
REG_VBDRIVER_CONFIG_IMPRESSORA M::MontaRegistro(const std::string& porta, uint8_t gaveta) {
    REG_VBDRIVER_CONFIG_IMPRESSORA r{};
    const std::string texto = porta.empty() ? "DEFAULT" : porta;
    std::memcpy(reinterpret_cast<char*>(&r), texto.data(), std::min<size_t>(texto.size(), 10));
    reinterpret_cast<char*>(&r)[10] = gaveta ? '1' : '0';
    return r;
}

std::string M::TextoAplicativo() {
    std::string t = CentralizaTexto48(
        std::string(VB_PAF_NOME) + " V" + GetVersaoPAF() + " - " + VB_PAF_SITE, ' ');
    while (!t.empty() && (t.back() == '\n' || t.back() == '\r')) t.pop_back();
    return t;
}

bool M::GravarBematech() {
    CQHConfiguracaoIniFiles ini;
    ini.InicializaNaPasta(m_seams.pasta, "BemaFI32.ini");
    // The keys are set in the order listed, and the second section is attempted after the first
    // was accepted in full. The agreement flag goes out here as ProtocoloUnico, but CarregarDados
    // takes it back from the driver, not from this file.
    return GravaChaves(ini, kSecao,
                       {{"Porta", m_dados.porta},
                        {"Path", m_seams.pasta},
                        {"ControlePorta", "0"},
                        {"ModoGaveta", Byte(m_dados.gaveta)},
                        {"Log", Byte(m_dados.log)},
                        {"LogDiario", Byte(m_dados.logDiario)},
                        {"CalculoIcmsCupom", "1"},
                        {"ProtocoloUnico", m_dados.convenio ? "1" : "0"},
                        {"CrLfGerencial", "0"}}) &&
           GravaChaves(ini, kSoftwareHouse,
                       {{"NumeroAplicativo", std::to_string(VB_PAF_NUMERO_APLICATIVO)},
                        {"CNPJ", VB_PAF_CNPJ},
                        {"IE", ""},
                        {"IM", VB_PAF_IM},
                        {"RazaoSocial", VB_PAF_RAZAO_SOCIAL},
                        {"NomeAplicativo", "VbPivo.EXE"},
                        {"Versao", GetVersaoPAF()}});
}

bool M::CarregarBematech() {
    CQHConfiguracaoIniFiles ini;
    ini.InicializaNaPasta(m_seams.pasta, "BemaFI32.ini");
    ini.GetValor(kSecao, "Porta", m_dados.porta);
    m_dados.gaveta = LeByte(ini, "ModoGaveta");
    m_dados.log = LeByte(ini, "Log");
    m_dados.logDiario = LeByte(ini, "LogDiario");
    return true;
}

// The record travels through the driver, so the printer is opened already at this step; a refusal
// here is reported as 20, not as 21.
bool M::GravarDaruma() {
    PtrConexaoImpressora c = m_seams.conexao();
    return c->InstanciarImpressora(F::FabricanteNenhum) &&
           c->SetConfiguracao(MontaRegistro(m_dados.porta, m_dados.gaveta));
}

bool M::CarregarDaruma() {
    PtrConexaoImpressora c = m_seams.conexao();
    REG_VBDRIVER_CONFIG_IMPRESSORA r{};
    if (!c->InstanciarImpressora(F::FabricanteDaruma) || !c->GetConfiguracao(r)) return false;
    const char* bytes = reinterpret_cast<const char*>(&r);
    // strnlen stops at ten bytes because a port that fills the field has no terminator.
    m_dados.porta = std::string(bytes, strnlen(bytes, 10));
    m_dados.gaveta = bytes[10] != '0' ? 1 : 0;
    return true;
}

bool M::GravarElgin() {
    CQHConfiguracaoIniFiles ini;
    ini.InicializaNaPasta(m_seams.pasta, "Elgin.ini");
    // "HabilitaICMSCupom " and "Sangria " end with a blank as the maker
    // spells them; the settings writer trims it, as for every key.
    return GravaChaves(ini, kSecao,
                       {{"Porta", m_dados.porta},
                        {"HabilitaICMSCupom ", "1"},
                        {"Sangria ", "1"},
                        {"Suprimento", "0"},
                        {"MODOGAVETA", Byte(m_dados.gaveta)}});
}

bool M::CarregarElgin() {
    CQHConfiguracaoIniFiles ini;
    ini.InicializaNaPasta(m_seams.pasta, "Elgin.ini");
    ini.GetValor(kSecao, "Porta", m_dados.porta);
    m_dados.gaveta = LeByte(ini, "MODOGAVETA");
    return true;
}

// Epson takes none of the dialog's port, drawer or log values: the record sent is all zero bytes.
bool M::GravarEpson() {
    PtrConexaoImpressora c = m_seams.conexao();
    return c->InstanciarImpressora(F::FabricanteNenhum) &&
           c->SetConfiguracao(REG_VBDRIVER_CONFIG_IMPRESSORA{});
}

bool M::GravarSweda() {
    CQHConfiguracaoIniFiles ini;
    ini.InicializaNaPasta(m_seams.pasta, "CONVERSOR.ini");
    return GravaChaves(ini, kSecao,
                       {{"Path", m_seams.pasta},
                        {"PathMFD", m_seams.pasta},
                        {"Gaveta", Byte(m_dados.gaveta)},
                        {"Log", Byte(m_dados.log)},
                        {"LogDiario", Byte(m_dados.logDiario)},
                        {"Espiao", "0"},
                        {"Zaut", "0"},
                        {"TextoRapido", "1"},
                        {"Aplicativo", TextoAplicativo()}});
}

// The port is not read because GravarSweda does not write one.
bool M::CarregarSweda() {
    CQHConfiguracaoIniFiles ini;
    ini.InicializaNaPasta(m_seams.pasta, "CONVERSOR.ini");
    m_dados.gaveta = LeByte(ini, "Gaveta");
    m_dados.log = LeByte(ini, "Log");
    m_dados.logDiario = LeByte(ini, "LogDiario");
    return true;
}
