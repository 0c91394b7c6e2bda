/*
 * Builds a demo site in three stages and adds further tills to it. PreparaBase works directly on
 * the company folder: it records the machine settings, imports the company, grants permissions and
 * programs the software printer. With GravaCanal's settings in place and the server answering,
 * ImportaCadastros, GravaMestres and GravaPVDAV log in through ComFachada and do their work
 * through a facade; GravaPVDAV relies on the price tables GravaMestres puts in the branch record.
 * PreparaCaixa copies the shared settings of an existing site into another settings folder and
 * programs a printer there. The stages share the registry settings and the process-wide back-end
 * factory, which PreparaBase and ComFachada set on entry and clear before returning. Most steps
 * look first for what is already there, so a second run fills gaps instead of duplicating.
 */
#include "vbservidor/demo/PreparaDemo.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "plataforma/DriverImpressora.h"
#include "plataforma/GravacaoAtomica.h"
#include "plataforma/Registro.h"
#include "plataforma/SistemaArquivos.h"
#include "vbnucleo/acesso/LiberaListas.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/arquivos/QHChaveComposta.h"
#include "vbnucleo/arquivos/QHSenhaUsuario.h"
#include "vbnucleo/base/QHGeradorMD5.h"
#include "vbnucleo/base/VarMoeda.h"
#include "vbnucleo/canal/ConfiguracaoCanal.h"
#include "vbnucleo/canal/QHAcessoEncaminhado.h"
#include "vbnucleo/integracao/QHAtualizaDadosVelmo.h"
#include "vbnucleo/integracao/ServidorConexaoVelmo.h"
#include "vbnucleo/local/QHAcessoLocal.h"
#include "vbnucleo/registros/QHDadosEmissorECF.h"
#include "vbnucleo/registros/QHDadosMestre.h"
#include "vbnucleo/registros/QHDadosMestreFilial.h"
#include "vbnucleo/registros/QHDadosPVDAV.h"
#include "vbnucleo/registros/QHDadosTabelaPreco.h"
#include "vbnucleo/registros/QHFiltrosPVDAV.h"
#include "vbnucleo/regras/QHTrataDadosDAV.h"
#include "vbnucleo/regras/QHTrataDadosPV.h"
#include "vbnucleo/remoto/QHAcessoServidor.h"
#include "vbnucleo/servidor/ServidorMestre.h"
#include "vbservidor/demo/DemoExportacao.h"

namespace {

const std::string kProduto = "SOFTWARE\\ZV Revevuvo\\RE RUR";
// User pointers as the permission records and discount limits carry them. kSupervisor is also the
// user under which the master server and the ERP objects are initialised here.
constexpr uint32_t kSupervisor = 1;
constexpr uint32_t kCaixa = 2;
constexpr uint32_t kVendedor = 3;

// A user's discount limit on the branch, as a percentage of the items'
// total; a second run replaces the first.
void DefineLimiteUsuario(CQHDadosMestreFilial& filial, uint32_t usuario, CY percentual) {
    CQHDadosLimiteDesconto limite;
    limite.SetPonteiroUsuario(usuario);
    limite.SetLimiteDesconto(percentual);
    limite.SetTipoLimiteDesconto(2);
    // The list is searched by user, so a repeated run overwrites the entry in place and the list
    // does not grow; a user without an entry gets one appended below.
    for (int i = 0; i < filial.GetQuantidadeLimiteDesconto(); ++i) {
        if (filial.GetRefLimiteDesconto(i).GetPonteiroUsuario() == usuario) {
            filial.SetLimiteDesconto(i, limite);
            return;
        }
    }
    filial.AdicionaLimiteDesconto(limite);
}
// The one branch used here: its master record, its discount limits and the demo documents all
// refer to this pointer.
constexpr uint32_t kFilial = 1;

// Reads back the folder PreparaBase records under the company's key, so that settings step has to
// come first. A site whose key already named another folder is worked on there, because
// PreparaBase keeps an existing value.
std::string PastaEmpresa() {
    return Registro::LeTexto(Colmeia::Maquina, "Software\\ZV Revevuvo\\Empresas\\DEMO", "QH")
        .value_or("");
}

// Returns true when a non-empty value already stands, which keeps a site's own settings on a
// second run. An empty text counts as absent and is replaced. False means that the write failed.
bool TextoSeAusente(const std::string& chave, const std::string& nome, const std::string& valor) {
    if (auto v = Registro::LeTexto(Colmeia::Maquina, chave, nome); v && !v->empty()) return true;
    return Registro::GravaTexto(Colmeia::Maquina, chave, nome, valor);
}

// The same rule for numbers: a value that is found stays as it is, and the result is false only
// when a missing one could not be written.
bool NumeroSeAusente(const std::string& chave, const std::string& nome, uint32_t valor) {
    if (Registro::LeNumero(Colmeia::Maquina, chave, nome)) return true;
    return Registro::GravaNumero(Colmeia::Maquina, chave, nome, valor);
}

// Puts the reason in *erro and returns false, so a caller can fail in one return statement. The
// pointer must not be null, unlike in the export layouts' function of the same name.
bool Falha(std::string* erro, const std::string& texto, long status = 0) {
    *erro = texto;
    // Zero means there is no code to show. A status of -5 turns "the ERP update failed" into "the
    // ERP update failed (-5)".
    if (status != 0) *erro += " (" + std::to_string(status) + ")";
    return false;
}

// User 0 stands for nobody logged in yet; ComFachada passes it until the login has supplied the
// user's pointer.
CQHDadosInicializa Inicializacao(const std::string& empresa, uint32_t usuario = 0) {
    CQHDadosInicializa dados;
    dados.SetEmpresa(empresa);
    dados.SetUsuario(usuario);
    return dados;
}

}  // namespace

bool CPreparaDemo::PreparaBase(const std::string& pastaMensagens, std::string* erro) {
    const std::string pasta = Registro::Pasta();
    const std::string empresa = pasta + "/empresas/DEMO";
    const std::string instalacao = pasta + "/instalacao";
    // Mode 0700 keeps the company's data and the installation folder to the account that runs the
    // program.
    if (!sistemaarquivos::CriaPastas(empresa, 0700) ||
        !sistemaarquivos::CriaPastas(instalacao, 0700)) {
        return Falha(erro, "cannot create " + empresa + " or " + instalacao);
    }
    // The chain stops at the first setting that cannot be written. These values must stand before
    // the steps below: ImportaEmpresa finds the company folder through the "QH" value, not through
    // the local variable.
    if (!TextoSeAusente(kProduto, "Path", instalacao) ||
        !TextoSeAusente("SOFTWARE\\ZV Revevuvo", "Mensagens", pastaMensagens) ||
        !TextoSeAusente("Software\\ZV Revevuvo\\Empresas\\DEMO", "QH", empresa) ||
        !NumeroSeAusente(DriverImpressora::kChave, "Fabricante", 1)) {
        return Falha(erro, "cannot write the machine settings");
    }
    // The server program's own objects work on the company folder; outside
    // a call of the channel the facades they open do so too.
    CQHAcesso::DefineFabricaBackEnd([](bool local) -> std::unique_ptr<CQHAcessoBase> {
        return std::make_unique<CQHAcessoLocal>(local);
    });
    // The order matters: the permissions belong to users the import brings in, and registering the
    // printer looks its serial up in the company's printer list. The result is held instead of
    // returned at once, so that the factory is cleared after a failure too.
    const bool ok = ImportaEmpresa(erro) && GravaPermissoes(erro) && ProgramaImpressora(true, erro);
    CQHAcesso::DefineFabricaBackEnd(nullptr);
    return ok;
}

// Creates the company base from nothing: a blank master record, the master server's version check
// and start, then the update from the ERP. The presence of the user file is taken as the sign that
// this was done before, and the whole method is then skipped.
bool CPreparaDemo::ImportaEmpresa(std::string* erro) {
    const std::string pasta = PastaEmpresa();
    if (sistemaarquivos::ArquivoComum(pasta + "/QHUSUARI.DAT")) return true;
    // A new site's master record, then the master server's own start.
    if (!sistemaarquivos::ArquivoComum(pasta + "/QHMESTRE.DAT") &&
        !gravacao::Grava(pasta + "/QHMESTRE.DAT", std::string(512, '\0'), 0600)) {
        return Falha(erro, "cannot write " + pasta + "/QHMESTRE.DAT");
    }
    {
        // The master server lives only in this block, so it is destroyed before the ERP update
        // opens the same base.
        CServidorMestre mestre;
        mestre.SetBaseLocal(false);
        _REG_QH_INF_VERSAOPS versao{};
        // The version check runs before Inicializa. Just its status counts here; the record it
        // fills is not looked at.
        if (const long r = mestre.LeVersao(Inicializacao(kEmpresa, kSupervisor).GetDados(), &versao);
            r < 0) {
            return Falha(erro, "the company base's version check failed", r);
        }
        if (const long r = mestre.Inicializa(kEmpresa, kSupervisor, 1); r < 0)
            return Falha(erro, "the master server did not start", r);
    }
    CQHAtualizaDadosVelmo atualizacao;
    atualizacao.SetBaseLocal(false);
    if (const long r = atualizacao.Inicializa(kEmpresa, kSupervisor, 1); r < 0)
        return Falha(erro, "the ERP update did not start", r);
    // The mask has its fifteen low bits set, the same value ImportaCadastros names kTodas.
    if (const long r = atualizacao.AtualizaDados(0x7FFF); r < 0)
        return Falha(erro, "the ERP update failed", r);
    return true;
}

// Reads the three users' records, changes them in memory and writes them last, so a failed read
// leaves the stored permissions untouched. The writes are separate: if the cashier's fails, the
// supervisor's is already stored. For the cashier and the salesperson flags are just switched on,
// so those already granted stay.
bool CPreparaDemo::GravaPermissoes(std::string* erro) {
    CServidorConexaoVelmo velmo;
    velmo.SetBaseLocal(false);
    if (const long r = velmo.Inicializa(kEmpresa, kSupervisor, 1); r < 0)
        return Falha(erro, "cannot open the company's users", r);

    // The supervisor may do everything, the day's opening and closing
    // included; the cashier sells.
    _REG_QH_USUARIO_PERMISSAOPS supervisor{};
    if (const long r = velmo.LePermissaoUsuario(kSupervisor, &supervisor); r < 0)
        return Falha(erro, "cannot read the supervisor's permissions", r);
    auto* bytes = reinterpret_cast<uint8_t*>(&supervisor);
    // Switches on each flag without naming it, by setting every byte after the user pointer to 1.
    // This holds as long as PonteiroUsuario is the first member and one-byte flags follow it: a
    // two-byte field added to the record would come out as 257, not 1.
    for (std::size_t i = sizeof supervisor.PonteiroUsuario; i < sizeof supervisor; ++i) bytes[i] = 1;
    supervisor.PonteiroUsuario = kSupervisor;

    _REG_QH_USUARIO_PERMISSAOPS caixa{};
    if (const long r = velmo.LePermissaoUsuario(kCaixa, &caixa); r < 0)
        return Falha(erro, "cannot read the cashier's permissions", r);
    // Set explicitly, so the record names its user whatever the read left in this member.
    caixa.PonteiroUsuario = kCaixa;
    caixa.Permissao_EmitirCupomFiscal = 1;
    caixa.Permissao_CancelarCupomFiscalItem = 1;
    caixa.Permissao_ConsultarPreVenda = 1;
    caixa.Permissao_ConsultarDAV = 1;
    caixa.Permissao_ConsultarCupomEmitido = 1;
    caixa.Permissao_AtualizarBaseDadosLocal = 1;
    caixa.Permissao_EfetuarAberturaGaveta = 1;
    caixa.Permissao_EfetuarTrocaOperador = 1;
    caixa.Permissao_InformarPesoBalanca = 1;
    caixa.Permissao_ExibirInformacoesImpressora = 1;
    caixa.Permissao_EfetuarSuprimento = 1;
    // Billing pre-sales and DAVs is the cashier's work; printing a DAV stays
    // the supervisor's.
    caixa.Permissao_EmitirPreVenda = 1;
    caixa.Permissao_EmitirDAV = 1;
    // The fiscal reports and files of the till's menu belong to the Menu
    // Fiscal, which the law gives whoever runs the till.
    caixa.Permissao_RelGerencialDAVEmitidos = 1;
    caixa.Permissao_RelGerencialMeiosPagto = 1;
    caixa.Permissao_ArqEletronicoEspelhoMFD = 1;
    caixa.Permissao_ArqEletronicoCotepe1704 = 1;

    // The salesperson writes pre-sales and DAVs; refusing one stays the
    // supervisor's.
    _REG_QH_USUARIO_PERMISSAOPS vendedor{};
    if (const long r = velmo.LePermissaoUsuario(kVendedor, &vendedor); r < 0)
        return Falha(erro, "cannot read the salesperson's permissions", r);
    vendedor.PonteiroUsuario = kVendedor;
    vendedor.Permissao_ConsultarPreVenda = 1;
    vendedor.Permissao_ManterPreVenda = 1;
    vendedor.Permissao_ConcederDescontoItemPV = 1;
    vendedor.Permissao_ConsultarDAV = 1;
    vendedor.Permissao_ManterDAV = 1;
    vendedor.Permissao_ConcederDescontoItemDAV = 1;
    vendedor.Permissao_ImpressaoPDFDAV = 1;
    // Service orders likewise: refusing one stays the supervisor's.
    vendedor.Permissao_ConsultarDAVOS = 1;
    vendedor.Permissao_ManterDAVOS = 1;
    vendedor.Permissao_ConcederDescontoItemDAVOS = 1;
    vendedor.Permissao_ImpressaoPDFDAVOS = 1;

    // Nothing has been written up to here; all three records are complete in memory.
    if (const long r = velmo.GravaPermissaoUsuario(kSupervisor, &supervisor); r < 0)
        return Falha(erro, "cannot write the supervisor's permissions", r);
    if (const long r = velmo.GravaPermissaoUsuario(kCaixa, &caixa); r < 0)
        return Falha(erro, "cannot write the cashier's permissions", r);
    if (const long r = velmo.GravaPermissaoUsuario(kVendedor, &vendedor); r < 0)
        return Falha(erro, "cannot write the salesperson's permissions", r);
    return true;
}

// Brings the software printer to the state the tills expect: serial and Grand Total recorded, tax
// rates and payment forms programmed. With registra set, as PreparaBase calls it, the printer also
// gets its first control record in the company base; PreparaCaixa passes false and leaves that
// record out. Rates and forms are compared with what the printer holds, so a second run programs
// just what is missing.
bool CPreparaDemo::ProgramaImpressora(bool registra, std::string* erro) {
    PtrConexaoImpressora impressora = DriverImpressora::CriaConexao();
    if (!impressora->InstanciarImpressora(CQHConexaoImpressora::FabricanteNenhum))
        return Falha(erro, "the software printer did not start");

    // What installing a printer records: the driver's copy of its serial and
    // the PAF's copy of serial and Grand Total, which every later use checks.
    std::string serie;
    // An empty serial counts as a failure, because the copies and the control record below are all
    // tied to it.
    if (!impressora->NumeroSerie(serie) || serie.empty())
        return Falha(erro, "the software printer's serial number could not be read");
    std::string guardada;
    // The driver's copy is written only when it is missing or empty; one that is already there is
    // left alone.
    if ((!impressora->GetRegistryNumeroSerie(guardada) || guardada.empty()) &&
        !impressora->SetRegistyNumeroSerie(serie)) {
        return Falha(erro, "the printer's serial number could not be recorded");
    }
    if (!impressora->ExisteRegistryPAF_NumeroSerie()) {
        // The Grand Total is read before either copy is written, so a printer that cannot report
        // it leaves both unwritten.
        CY gt{};
        if (!impressora->GrandeTotal(gt) || !impressora->SetRegistyPAF_NumeroSerie(serie) ||
            !impressora->SetRegistryPAF_GT(gt)) {
            return Falha(erro, "the printer's serial and Grand Total could not be recorded");
        }
    }
    if (registra && !RegistraControleImpressora(*impressora, serie, erro)) return false;

    // The ERP's rows of the demo printer: ICMS 18, 12 and 7 %, ISS 5 %.
    REG_VBDRIVER_ALIQUOTA desejadas[4] = {};
    // Rates are CY values, which count ten-thousandths: 18 % is 18 x 10000 = 180000. The last
    // column tells ISS from ICMS.
    const struct {
        const char* codigo;
        int64_t aliquota;
        bool iss;
    } linhas[] = {{"01", 180000, false}, {"02", 120000, false}, {"03", 70000, false},
                  {"04", 50000, true}};
    for (int i = 0; i < 4; ++i) {
        desejadas[i].Aliquota.int64 = linhas[i].aliquota;
        // Copies the code's two characters without their terminator; the zero fill at the array's
        // declaration supplies whatever follows them.
        std::memcpy(desejadas[i].Codigo, linhas[i].codigo, std::strlen(linhas[i].codigo));
        desejadas[i].ISSQN = linhas[i].iss ? 1 : 0;
    }
    // The printer finds an item's rate by code or by value: a rate of the
    // same value and kind is enough, and only missing ones are programmed
    // (which the printer takes only before the day's first movement).
    REG_VBDRIVER_LISTA_ALIQUOTAS atuais{};
    if (!impressora->VerificaAliquotas(atuais))
        return Falha(erro, "the printer's tax rates could not be read");
    REG_VBDRIVER_ALIQUOTA faltantes[4] = {};
    uint16_t quantidade = 0;
    for (const REG_VBDRIVER_ALIQUOTA& d : desejadas) {
        bool existe = false;
        // Value and kind must both match, while the code is not compared. A printer already
        // holding ICMS 18 % and 12 % gets two entries in faltantes, ICMS 7 % and ISS 5 %. An ICMS
        // rate of 5 % would not stand in for the ISS one.
        for (uint16_t i = 0; i < atuais.Quantidade; ++i) {
            existe = existe || (atuais.Lista[i].Aliquota.int64 == d.Aliquota.int64 &&
                                atuais.Lista[i].ISSQN == d.ISSQN);
        }
        if (!existe) faltantes[quantidade++] = d;
    }
    // The list the printer handed over is an array this method has to free; the comparison above
    // was its last use.
    delete[] atuais.Lista;
    // With nothing missing the printer is not asked at all, so a second run succeeds even on a day
    // that already has movement.
    if (quantidade > 0) {
        REG_VBDRIVER_LISTA_ALIQUOTAS lista{};
        lista.Quantidade = quantidade;
        // Points at the local array, which must outlive the call and must not be freed like the
        // list read from the printer.
        lista.Lista = faltantes;
        if (!impressora->ProgramaAliquotas(lista))
            return Falha(erro, "the printer's tax rates could not be programmed (the day has "
                               "movement: rates change only right after a Z)");
    }

    REG_VBDRIVER_LISTA_FORMA_PAGAMENTO formas{};
    std::vector<std::string> nomes;
    // A failed reading is not an error: the name list stays empty, and the loop below then tries
    // to program all four forms.
    if (impressora->VerificarFormasPagamentoMFD(formas)) {
        for (uint32_t i = 0; i < formas.Quantidade; ++i) nomes.emplace_back(formas.Lista[i].Nome);
    }
    // The names were copied into strings above, so the driver's array can go.
    delete[] formas.Lista;
    const struct {
        const char* nome;
        bool vinculado;
    } pagamentos[] = {{"Dinheiro", false},
                      {"Cheque", false},
                      {"Cartao Credito", true},
                      {"Cartao Debito", true}};
    for (const auto& p : pagamentos) {
        bool existe = false;
        // The printer keeps names cut to its own length.
        const std::size_t tamanho = impressora->GetTamanhoInformacaoImpressora(1);
        // Compares the name as the printer would have stored it; a reported length of 0 is taken
        // as 16. With a length of 10, "Cartao Credito" is looked up as "Cartao Cre". Compared
        // uncut it would not be found and would be programmed again on each run.
        const std::string nome = std::string(p.nome).substr(0, tamanho == 0 ? 16 : tamanho);
        for (const std::string& n : nomes) existe = existe || n == nome;
        if (!existe && !impressora->ProgramaFormaPagamento(p.nome, p.vinculado))
            return Falha(erro, std::string("the payment form ") + p.nome + " could not be programmed");
    }
    // The demo does not follow daylight saving; the printer is left as it is
    // when it cannot change now (within an hour of a Z).
    impressora->ProgramaHorarioVerao(false);
    return true;
}

// Writes the first control record of a printer that has none. It reads the counters, prints an X
// reading first if the printer is new, finds the printer in the company's list by serial and
// stores everything in one record at the end, so an earlier failure stores nothing.
bool CPreparaDemo::RegistraControleImpressora(CQHConexaoImpressora& impressora,
                                              const std::string& serie, std::string* erro) {
    // Every use of a printer compares it with its last control record; a
    // registered printer starts with one holding its counters as installed.
    CServidorMestre mestre;
    mestre.SetBaseLocal(false);
    if (const long r = mestre.Inicializa(kEmpresa, kSupervisor, 1); r < 0)
        return Falha(erro, "the master server did not start", r);
    _REG_QH_CTRL_EMISSOR_ECFPS controle{};
    if (const long r = mestre.LeControleECF(serie, &controle); r < 0)
        return Falha(erro, "the printer's control record could not be read", r);
    // The record was zeroed before the read, so a serial in it means that one is stored. It is
    // left alone: replacing it would put the installation state over later history.
    if (controle.NumeroSerial[0] != '\0') return true;
    unsigned long coo = 0;
    if (!impressora.NumeroOrdemOperacao(coo))
        return Falha(erro, "the software printer's counters could not be read");
    // A new printer has printed nothing (COO 0), and no operation logs COO 0:
    // the installer's X reading is its first document and first log record.
    if (coo == 0 && (!impressora.LeituraX() || !impressora.NumeroOrdemOperacao(coo)))
        return Falha(erro, "the installation X reading could not be printed");
    REG_VBDRIVER_DATA_HORA agora{};
    // The record holds the counters the reading printed, as every later one.
    unsigned long ccf = 0, gnf = 0, cdc = 0, cro = 0, grg = 0;
    // Read after the possible X reading, since printing moves the counters and the record must
    // agree with the printer as it now stands.
    if (!impressora.GrandeTotal(controle.GrandeTotal) ||
        !impressora.VendaBruta(controle.VendaBrutaAtual) || !impressora.NumeroCupomFiscal(ccf) ||
        !impressora.NumeroOperacoesNaoFiscais(gnf) || !impressora.NumeroComprovanteCredito(cdc) ||
        !impressora.NumeroIntervencoesTecnicas(cro) ||
        !impressora.NumeroRelatoriosGerenciais(grg) || !impressora.DataHoraAtualImpressora(agora)) {
        return Falha(erro, "the software printer's counters could not be read");
    }
    // The driver counts in unsigned long, which can be wider than the record's 32-bit fields,
    // hence the explicit narrowing.
    controle.NumeroCCF = static_cast<uint32_t>(ccf);
    controle.NumeroGNF = static_cast<uint32_t>(gnf);
    controle.NumeroCDC = static_cast<uint32_t>(cdc);
    controle.NumeroCRO = static_cast<uint32_t>(cro);
    controle.NumeroGRG = static_cast<uint32_t>(grg);
    CQHDadosEmissorECF emissor;
    // Finds the printer by its serial, which must already be in the company's list; the record
    // links to it by pointer.
    if (const long r = mestre.GetConexoes()->LeEmissorECFFromSerial(serie, &emissor, 1); r < 0)
        return Falha(erro, "the printer is not in the company's printer list", r);
    controle.PonteiroECF = emissor.GetPonteiroECF();
    controle.TipoOperacao = 2;  // X reading
    // On a new printer this was read again after the X reading, so it is that document's number
    // and not 0.
    controle.NumeroCOO = static_cast<uint32_t>(coo);
    // A movement date makes the tills' first download carry the record.
    controle.DataMovimentacao = agora.Data;
    // Date and time come from the printer's clock, not the computer's.
    controle.DataRegistro = agora.Data;
    controle.HoraRegistro = agora.Hora;
    // Copies at most one byte less than the field holds. The zeroed record supplies the
    // terminator, and a longer serial is cut.
    std::memcpy(controle.NumeroSerial, serie.data(),
                std::min(serie.size(), sizeof controle.NumeroSerial - 1));
    if (const long r = mestre.GravaControleECF(serie, controle); r < 0)
        return Falha(erro, "the printer's control record could not be written", r);
    return true;
}

// Sets where the server is reached: the loopback address and the given port, overwritten on each
// call. PreparaCaixa later reads these values from the site's folder and treats port 0 as no
// server.
bool CPreparaDemo::GravaCanal(uint32_t porta, std::string* erro) {
    const char* chave = ConfiguracaoCanal::kChave;
    const ConfiguracaoCanal atual = ConfiguracaoCanal::Le();
    // The certificate's path is written back as Le reported it, so the value in use stands
    // explicitly in the settings.
    if (!Registro::GravaTexto(Colmeia::Maquina, chave, "Endereco", "127.0.0.1") ||
        !Registro::GravaNumero(Colmeia::Maquina, chave, "Porta", porta) ||
        !Registro::GravaTexto(Colmeia::Maquina, chave, "Certificado", atual.arquivoCertificado)) {
        return Falha(erro, "cannot write the channel settings");
    }
    return true;
}

std::string CPreparaDemo::SerieCaixa(uint32_t numero) {
    // Nine fixed characters, eleven digits and the terminator make 21. Till 2 gets
    // ZV2026ECF00000000002; a 32-bit number has at most ten digits, so the text cannot outgrow the
    // buffer.
    char serie[21];
    std::snprintf(serie, sizeof serie, "ZV2026ECF%011u", numero);
    return serie;
}

// Sets up another till in the current settings folder from a site whose server is already
// configured. It reads the shared values with VB_REGISTRY pointed at the site, restores the
// variable, writes the values here and programs this till's printer.
bool CPreparaDemo::PreparaCaixa(const std::string& pastaSite, uint32_t numero, std::string* erro) {
    if (numero < 2 || numero > 999) return Falha(erro, "a new till is numbered 2 to 999");
    // Taken before VB_REGISTRY changes, so this is the till's own folder.
    const std::string pasta = Registro::Pasta();
    if (pastaSite.empty() || pastaSite.front() != '/' || pastaSite == pasta)
        return Falha(erro, "the site's settings folder must be absolute and another one");
    // What the site's machine holds that this one shares: read there.
    struct Site {
        // Optional, because a missing message folder has to be told apart and reported below; the
        // two file paths always get a value through their defaults.
        std::optional<std::string> mensagens, chave, complemento;
        ConfiguracaoCanal canal;
    } site;
    const char* antes = std::getenv("VB_REGISTRY");
    // A copy is kept because setenv may invalidate the pointer getenv returned. The pointer itself
    // still tells an unset variable from an empty one when it is restored.
    const std::string proprio = antes ? antes : "";
    // From here to the restore, registry calls work on the site's folder. The environment belongs
    // to the whole process, so no other thread may use the registry meanwhile.
    if (setenv("VB_REGISTRY", pastaSite.c_str(), 1) != 0) return Falha(erro, "no environment");
    site.mensagens = Registro::LeTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "Mensagens");
    // Without a setting, the default file in the site's folder is used. The path is absolute, as
    // pastaSite starts with a slash, so it still leads to the site's file once it is stored in the
    // till's settings.
    site.chave =
        Registro::LeTexto(Colmeia::Maquina, kChaveRegistroAssinatura, kValorArquivoChaveEAD)
            .value_or(pastaSite + "/" + kArquivoChaveEADPadrao);
    site.complemento =
        Registro::LeTexto(Colmeia::Maquina, kChaveRegistroAssinatura, kValorArquivoComplementoMD5)
            .value_or(pastaSite + "/" + kArquivoComplementoMD5Padrao);
    site.canal = ConfiguracaoCanal::Le();
    // Restored before any check can return and before anything is written; otherwise the settings
    // below would land in the site's folder and not in the till's.
    if (antes)
        setenv("VB_REGISTRY", proprio.c_str(), 1);
    else
        unsetenv("VB_REGISTRY");
    // Port 0 means the channel was not set up, and a till without a server would have nothing to
    // connect to.
    if (!site.mensagens || site.mensagens->empty() || site.canal.porta == 0)
        return Falha(erro, "no demo site with a running server in " + pastaSite);

    const std::string instalacao = pasta + "/instalacao";
    if (!sistemaarquivos::CriaPastas(instalacao, 0700))
        return Falha(erro, "cannot create " + instalacao);
    const char* servidor = ConfiguracaoCanal::kChave;
    const std::string serie = SerieCaixa(numero);
    // Two rules side by side: what the till shares with the site (messages, key files, channel) is
    // overwritten on each run so that it follows the site, while its own installation path,
    // printer maker, serial and till number stay once set. The certificate's name is written only
    // if the site has one.
    if (!TextoSeAusente(kProduto, "Path", instalacao) ||
        !Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "Mensagens",
                              *site.mensagens) ||
        !Registro::GravaTexto(Colmeia::Maquina, kChaveRegistroAssinatura, kValorArquivoChaveEAD,
                              *site.chave) ||
        !Registro::GravaTexto(Colmeia::Maquina, kChaveRegistroAssinatura,
                              kValorArquivoComplementoMD5, *site.complemento) ||
        !Registro::GravaTexto(Colmeia::Maquina, servidor, "Endereco", site.canal.endereco) ||
        !Registro::GravaNumero(Colmeia::Maquina, servidor, "Porta", site.canal.porta) ||
        !Registro::GravaTexto(Colmeia::Maquina, servidor, "Certificado",
                              site.canal.arquivoCertificado) ||
        (!site.canal.nomeCertificado.empty() &&
         !Registro::GravaTexto(Colmeia::Maquina, servidor, "NomeCertificado",
                               site.canal.nomeCertificado)) ||
        !NumeroSeAusente(DriverImpressora::kChave, "Fabricante", 1) ||
        !TextoSeAusente(std::string(DriverImpressora::kChave) + "\\Simulador", "NumeroSerie",
                        serie) ||
        !NumeroSeAusente(std::string(DriverImpressora::kChave) + "\\Simulador", "NumeroCaixa",
                         numero)) {
        return Falha(erro, "cannot write the machine settings");
    }
    // Comes after the settings, since the simulator's serial and till number have to stand before
    // the printer is started.
    return ProgramaImpressora(false, erro);
}

// Has the server import the ERP's registers, through a logged-in facade.
bool CPreparaDemo::ImportaCadastros(const std::string& arquivoSenhas, std::string* erro) {
    return ComFachada(
        arquivoSenhas,
        [erro](CQHBufferDados& fachada, uint32_t) {
            constexpr uint32_t kTodas = 0x7FFF;
            if (const long r = fachada.AtualizarBaseDados(kTodas); r < 0)
                return Falha(erro, "the ERP's registers were not imported", r);
            // The dates are recorded only after a successful import; written earlier, they would
            // mark registers as up to date that never arrived.
            if (const long r = fachada.GravaDataAtualizacoes(kTodas); r < 0)
                return Falha(erro, "the import's dates were not written", r);
            return true;
        },
        erro);
}

// Runs one step on a facade logged in to the server as the demo supervisor. The step gets the
// facade and the user's pointer, returns its success and reports its own error. It must not keep
// the facade, which is closed and destroyed before this method returns.
template <class Passo>
bool CPreparaDemo::ComFachada(const std::string& arquivoSenhas, Passo passo, std::string* erro) {
    std::vector<uint8_t> bytes;
    int falha = 0;
    if (sistemaarquivos::LeSegredo(arquivoSenhas, 4096, &bytes, &falha) !=
        sistemaarquivos::FalhaSegredo::nenhuma) {
        return Falha(erro, arquivoSenhas + " must be a file of mode 0600");
    }
    std::string senha;
    // The password is the first line: reading stops at a line feed or carriage return, so "abc"
    // followed by CR and LF gives "abc" and an editor's final newline does no harm.
    for (uint8_t b : bytes) {
        if (b == '\n' || b == '\r') break;
        senha.push_back(static_cast<char>(b));
    }
    // The bytes read are wiped as soon as the password is copied, before any connection is made.
    CQHSenhaUsuario::Apaga(bytes.data(), bytes.size());

    // In server mode this program's facade reaches the server program; a
    // server hosted in this same process keeps its own objects' facades.
    CQHAcesso::DefineFabricaBackEnd([](bool local) -> std::unique_ptr<CQHAcessoBase> {
        // The order of the tests decides: a request for the local base comes first, then a call
        // being served in this process, whose back end is forwarded, and last the connection to
        // the server.
        if (local) return std::make_unique<CQHAcessoLocal>();
        if (CQHAcessoBase* atual = CQHAcessoEncaminhado::DaChamadaAtual())
            return std::make_unique<CQHAcessoEncaminhado>(*atual);
        return std::make_unique<CQHAcessoServidor>();
    });
    bool ok = false;
    {
        // The inner block destroys the facade while the factory it was opened with is still set.
        // The facade is opened twice: first with user 0 for the login, then on the company with
        // the pointer the login filled in.
        CQHBufferDados fachada;
        fachada.Inicializa(Inicializacao(""), false);
        CQHDadosUsuario usuario;
        usuario.SetApelido("SUPERVISOR");
        usuario.SetSenha(senha);
        long r = fachada.FazLogin(Inicializacao(kEmpresa), &usuario);
        // Both copies of the password are cleared before the login's result is looked at, so a
        // refused login clears them as well.
        usuario.LimparSenha();
        CQHSenhaUsuario::Apaga(senha.data(), senha.size());
        if (r < 0) {
            Falha(erro, "the demo supervisor could not log in to the server", r);
        } else if (r = fachada.Inicializa(Inicializacao(kEmpresa, usuario.GetPonteiroUsuario()),
                                          false);
                   r < 0) {
            Falha(erro, "the facade did not open the company on the server", r);
        } else {
            // The only place ok can become true; the failing branches just record their error and
            // go on to the common closing.
            ok = passo(fachada, usuario.GetPonteiroUsuario());
        }
        // Reached from all three branches, including a refused login.
        fachada.Finaliza();
    }
    CQHAcesso::DefineFabricaBackEnd(nullptr);
    return ok;
}

bool CPreparaDemo::GravaMestres(const std::string& arquivoSenhas, std::string* erro) {
    return ComFachada(
        arquivoSenhas, [&](CQHBufferDados& f, uint32_t) { return GravaMestresPelaFachada(f, erro); },
        erro);
}

bool CPreparaDemo::GravaPVDAV(const std::string& arquivoSenhas, bool sempre, std::string* chaves,
                              std::string* erro) {
    // One login serves both documents. The pre-sale comes first, and if it fails the DAV is not
    // tried; if only the DAV fails, the pre-sale is already stored and its line is in *chaves.
    return ComFachada(
        arquivoSenhas,
        [&](CQHBufferDados& f, uint32_t usuario) {
            return GravaPVDAVPelaFachada(f, usuario, CQHDadosPVDAV::kTipoPV, sempre, chaves, erro) &&
                   GravaPVDAVPelaFachada(f, usuario, CQHDadosPVDAV::kTipoDAV, sempre, chaves, erro);
        },
        erro);
}

// Stores one pending demo document of the given kind and appends its name and key as a line to
// *chaves, which must not be null. Unless sempre is set, an existing pending document of that kind
// ends the method with success and no line added.
bool CPreparaDemo::GravaPVDAVPelaFachada(CQHBufferDados& fachada, uint32_t usuario, uint8_t tipo,
                                         bool sempre,
                                         std::string* chaves, std::string* erro) {
    const char* nome = tipo == CQHDadosPVDAV::kTipoPV ? "PV" : "DAV";
    if (!sempre) {
        _REG_QH_FILTRO_PVDAVPS filtro{};
        filtro.TiposPVDAV = tipo;
        filtro.SituacaoIncluida = CQHDadosPVDAV::kSituacaoPendente;
        filtro.PonteiroFilial = kFilial;
        _REG_QH_LISTA_CHAVE_COMPOSTAPS pendentes{};
        const long r = fachada.BuscaPonteirosPVDAV(filtro, &pendentes);
        // The count is copied out because the list is released next, before the status is checked,
        // so that it is freed on failure too.
        const uint32_t quantidade = pendentes.Quantidade;
        LiberaLista(&pendentes);
        if (r < 0) return Falha(erro, std::string("cannot search the pending ") + nome, r);
        if (quantidade > 0) return true;
    }
    // The document as the pre-sale and DAV programs build it: items through
    // the kind's rules, the second cancelled, the cash plan computed.
    CQHTrataDadosPV regrasPV;
    CQHTrataDadosDAV regrasDAV;
    // The cast gives both branches the common base type; without it the two rule classes have no
    // type in common. The reference binds to the object itself, so each kind's own rules apply.
    CQHTrataDadosPVDAV& regras =
        tipo == CQHDadosPVDAV::kTipoPV ? static_cast<CQHTrataDadosPVDAV&>(regrasPV) : regrasDAV;
    regras.Inicializa(kEmpresa, usuario, 1);
    // The rules work through the same facade, so their error code can be read from it when they
    // refuse the document.
    regras.SetConexoes(&fachada);
    CQHDadosMestreFilial filial;
    if (const long r = fachada.LeMestreFilial(kFilial, &filial, 0); r < 0)
        return Falha(erro, "cannot read the branch's master record", r);
    CQHDadosPVDAV documento;
    documento.SetTipoPVDAV(tipo);
    documento.SetSituacao(CQHDadosPVDAV::kSituacaoPendente);
    documento.SetPonteiroFilial(kFilial);
    // Both tables come from the branch record, where GravaMestres puts them, so that step has to
    // run before this one.
    documento.SetPonteiroTabelaPrecoProduto(filial.GetPonteiroTabPrecoProduto());
    documento.SetPonteiroTabelaPrecoServico(filial.GetPonteiroTabPrecoServico());
    // Rice 200 g twice at 3,65 and beans 200 g at 4,85, as the ERP prices them.
    const struct {
        const char* codigo;
        int64_t quantidade;
        int64_t unitario;
    } itens[] = {{"P0001", 20000, 36500}, {"P0007", 10000, 48500}};
    // Quantities and prices are CY values in ten-thousandths: 20000 is 2 and 36500 is 3.65, so the
    // rice comes to 7.30. The price is given here and not looked up in the table.
    for (const auto& i : itens) {
        CQHDadosProdutoServico produto;
        if (const long r = fachada.ExisteProdutoServico('P', i.codigo, &produto, 1); r < 0)
            return Falha(erro, std::string("the demo product ") + i.codigo + " was not found", r);
        CQHDadosPVDAVItem item;
        item.SetPonteiroProdutoServicoChave(produto.GetPonteiroProdutoServicoChave());
        item.SetTipoProdutoServico('P');
        item.SetQuantidade(CyDe(i.quantidade));
        item.SetVlrUnitario(CyDe(i.unitario));
        item.SetPonteiroTabelaPreco(filial.GetPonteiroTabPrecoProduto());
        item.SetTipoDescontoDigitado(CQHDadosPVDAV::kDescontoValor);
        if (!regras.InsereItemPVDAV(&documento, &item, false, false))
            return Falha(erro, std::string("the ") + nome + "'s item was refused",
                         fachada.GetUltimoErro()->GetCodigoErro());
    }
    // Index 1 is the second item, the beans. It is cancelled before the payment condition is
    // applied, so the plan is computed on the document in its final state.
    regras.CancelaItemPVDAV(&documento, &documento.GetRefItem(1));
    regras.AtualizaCondicaoPagto(1, &documento);  // "A Vista"
    documento.SetPonteiroFormaPagto(1);           // "Dinheiro"
    // The kind's rules judge the finished document; a refused one is never sent to be stored.
    if (!regras.ValidarGravacao(&documento))
        return Falha(erro, std::string("the ") + nome + " was refused by its rules",
                     regras.GetConexoes()->GetUltimoErro()->GetCodigoErro());
    uint64_t chave = 0;
    if (const long r = fachada.GravaPVDAV(0, &documento, &chave); r < 0)
        return Falha(erro, std::string("the ") + nome + " was not stored", r);
    *chaves += std::string(nome) + " " + CQHChaveComposta::ChaveCompostaToString(chave) + "\n";
    return true;
}

// Writes the company's and the branch's master records and then the export layouts. Both records
// are read, changed and written back, so fields not set here keep their values and a second run
// gives the same result.
bool CPreparaDemo::GravaMestresPelaFachada(CQHBufferDados& fachada, std::string* erro) {
    long r = 0;
    // The price tables of products and services by their ERP codes.
    uint32_t tabelaProduto = 0, tabelaServico = 0;
    _REG_QH_FILTRO_TABELA_PRECOPS filtro{};
    T_Lista<CQHDadosTabelaPreco> tabelas;
    // Zero doubles as "not found": a failed search leaves both pointers at 0 and is reported below
    // like a missing table, before any record is changed.
    if (fachada.BuscaTabelasPreco(filtro, &tabelas, 0) >= 0) {
        for (int i = 0; i < tabelas.GetQuantidade(); ++i) {
            const CQHDadosTabelaPreco& t = tabelas.GetRef(i);
            if (t.GetCodigoTabelaPreco() == "TP01") tabelaProduto = t.GetPonteiroTabelaPreco();
            if (t.GetCodigoTabelaPreco() == "TS01") tabelaServico = t.GetPonteiroTabelaPreco();
        }
    }
    if (tabelaProduto == 0 || tabelaServico == 0)
        return Falha(erro, "the demo price tables TP01 and TS01 were not found");

    CQHDadosMestre mestre;
    if (r = fachada.LeMestre(&mestre); r < 0) return Falha(erro, "cannot read the master record", r);
    // The company-wide defaults; the branch record below repeats them as its own.
    mestre.SetPonteiroTabPrecoProduto(tabelaProduto);
    mestre.SetPonteiroTabPrecoServico(tabelaServico);
    mestre.SetPonteiroCondicaoPagto(1);  // "A Vista"
    mestre.SetPonteiroFormaPagto(1);     // "Dinheiro"
    // A scanner's digits and Enter sell; the payment screen opens on the form.
    mestre.SetCupomFiscalVenderAoInformarProdServ(1);
    mestre.SetCampoInicializacaoTelaPagamentoCupom(2);
    // Daylight saving is off and its dates are cleared, in step with ProgramaImpressora, which
    // asks the printer to leave it.
    mestre.SetAdereHorarioVerao(0);
    mestre.SetDataInicioHorarioVerao(0);
    mestre.SetDataTerminoHorarioVerao(0);
    // The settings dialog shows any other kind as a percentage.
    if (mestre.GetTipoLimiteDesconto() != 1) mestre.SetTipoLimiteDesconto(2);
    if (r = fachada.GravaMestre(&mestre); r < 0)
        return Falha(erro, "the master record was not written", r);

    CQHDadosMestreFilial filial;
    if (r = fachada.LeMestreFilial(kFilial, &filial, 0); r < 0)
        return Falha(erro, "cannot read the branch's master record", r);
    // The branch's own tables and payment stand only with their switches on,
    // as the branch rules want.
    filial.SetPonteiroFilial(kFilial);
    filial.SetUtilizaTabPrecoDiferenciada(1);
    filial.SetPonteiroTabPrecoProduto(tabelaProduto);
    filial.SetPonteiroTabPrecoServico(tabelaServico);
    filial.SetUtilizaPagamentoDiferenciado(1);
    filial.SetPonteiroCondicaoPagto(1);
    filial.SetPonteiroFormaPagto(1);
    // The same rule as for the master record: kind 1 is kept, and anything else becomes 2.
    if (filial.GetTipoLimiteDesconto() != 1) filial.SetTipoLimiteDesconto(2);
    filial.SetPermitirVendaServicos(1);
    filial.SetCupomFiscalVenderAoInformarProdServ(1);
    filial.SetAdereHorarioVerao(0);
    // The till bills pre-sales and DAVs.
    filial.SetConfiguracaoPAF_EmitePV(1);
    filial.SetConfiguracaoPAF_EmiteDAV(1);
    // DAVs of this branch are printed (as PDF) by the DAV program.
    filial.SetConfiguracaoPAF_EquipamentoEmissorDAV(1);
    // The master and branch limits are 0 %: without a limit of their own the
    // salesperson could save no item discount, nor the supervisor authorise one.
    DefineLimiteUsuario(filial, kVendedor, CyDe(5 * 10000));
    // CyDe takes ten-thousandths, so 100 * 10000 is 100 % and the salesperson's 5 * 10000 is 5 %:
    // on items totalling 200.00 that allows 10.00. Both limits are changed in memory only, until
    // the record is written below.
    DefineLimiteUsuario(filial, kSupervisor, CyDe(100 * 10000));
    if (r = fachada.GravaMestreFilial(kFilial, &filial); r < 0)
        return Falha(erro, "the branch's master record was not written", r);
    // Last, because it needs neither record; if it fails, the method returns false although both
    // master records are already stored.
    return GravaExportacoesDemo(fachada, erro);
}
