/*
 * Describes the fiscal report filter dialogs as a table of rows and runs a report from a row and
 * the values entered. Valida checks the values and MontaFiltro packs them into a byte image at the
 * offsets the row gives; Emite copies that image into the record type of the data access call
 * chosen by the row's code. EmiteRelatorio surrounds Emite with the file handling: it picks a
 * temporary name, clears an old file, emits, makes sure the data file is available locally and
 * hands over to ExecutaRelatorio. The offsets and sizes in the rows must therefore match the
 * layouts of the filter records.
 */
#include "vbtelas/menufiscal/LogicaFiltroRelatorio.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "plataforma/GravacaoAtomica.h"
#include "plataforma/SistemaArquivos.h"
#include "vbnucleo/acesso/QHBaseParaRotinas.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/base/QHDataEx.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/base/VarMoeda.h"
#include "vbnucleo/fiscais/ResultadoGeradorPAF.h"
#include "vbnucleo/fiscais/ServidorRelatorios.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbnucleo/registros/QHDadosFiltroRelCuponsEmitidos.h"
#include "vbnucleo/registros/QHDadosFiltroRelLogCOO.h"
#include "vbnucleo/registros/QHDadosFiltroRelMapaResumo.h"
#include "vbnucleo/registros/QHDadosFiltroRelTotalVendas.h"
#include "vbnucleo/registros/QHDadosFiltroRelTotalizadores.h"
#include "vbnucleo/registros/QHDadosFiltroRelTotalizadoresAliquotas.h"
#include "vbnucleo/registros/QHDadosFiltroRelTransacoesTEF.h"
#include "vbnucleo/registros/QHDadosFiltroRelTrocaOperador.h"
#include "vbtelas/kit/ModeloEditData.h"
#include "vbtelas/kit/RotinasTela.h"
#include "vbtelas/menufiscal/LogicaRelatorio.h"

namespace {

using C = CampoFiltro;

// The coupons-issued controls, shared by the payments-per-coupon report.
std::vector<ControleFiltro> ControlesCupons() {
    // The last number of each entry is the byte offset of its value in the filter, independent of
    // the order of the entries: the printer at 16 is listed after the branch at 20. The offsets
    // end at 48 of the 80 bytes, and the remainder stays zero.
    return {{C::DataInicial, 13447, 0, "Inicial:", 0},
            {C::DataFinal, 13448, 0, "Final:", 4},
            {C::NumeroInicial, 13449, 0, "Inicial:", 8},
            {C::NumeroFinal, 13450, 0, "Final:", 12},
            {C::Filial, 13451, 13456, "Filial:", 20},
            {C::ECF, 13452, 13457, "ECF:", 16},
            {C::Vendedor, 13453, 13458, "Vendedor:", 24},
            {C::Cliente, 13454, 13459, "Cliente:", 28},
            {C::Produto, 13464, 13460, "Produto:", 32},
            {C::Servico, 13465, 13461, "Serviço:", 36},
            {C::TabelaProduto, 13466, 13462, "T. Pr. Prod:", 40},
            {C::TabelaServico, 13467, 13463, "T. Pr. Serv:", 44}};
}

// Dates, branch and printer of the 40-byte filters (branch 0, printer 4,
// dates 8 and 12), in the order the row stores them.
std::vector<ControleFiltro> ControlesPeriodo(int dataInicial, int dataFinal, int filial,
                                             int rotuloFilial, int ecf, int rotuloECF,
                                             bool ecfAntes) {
    const ControleFiltro f{C::Filial, filial, rotuloFilial, "Filial:", 0};
    const ControleFiltro e{C::ECF, ecf, rotuloECF, "ECF:", 4};
    std::vector<ControleFiltro> v = {{C::DataInicial, dataInicial, 0, "Inicial:", 8},
                                     {C::DataFinal, dataFinal, 0, "Final:", 12}};
    // Only the order of the entries changes here; branch and printer keep offsets 0 and 4, so the
    // filter bytes are the same either way.
    if (ecfAntes) {
        v.push_back(e);
        v.push_back(f);
    } else {
        v.push_back(f);
        v.push_back(e);
    }
    return v;
}

// Builds the rows that drive the rest of the code. The three-letter code selects the call in Emite
// and goes into the temporary file name, so it must be unique and have a branch there. Types 1 and
// 10 share the dialog number and the controls and differ in their code and texts. There is no type
// 3, so Linha(3) answers nullptr.
std::vector<LinhaFiltroRelatorio> CriaLinhas() {
    const char* kManter = "Manter filtro ativado";
    const char* kPeriodo = "Período";
    std::vector<LinhaFiltroRelatorio> v;
    v.push_back({1, 12151, "Relatórios - Cupons Emitidos", "CFE", "Cupons Fiscais Emitidos", 1, 80,
                 ControlesCupons(), 13455, kManter, ChecagemFiltro::DatasCOO, 0, "",
                 "Período de Emissão", "Contador de Ordem de Operação", 6, false});
    // In this filter the two numbers are 64-bit keys, so they take bytes 0 to 7 and 8 to 15, and
    // branch, printer and dates follow from 16 in steps of 4. Writing them with 4 bytes would
    // leave the upper halves without the sign extension.
    v.push_back({2,
                 12165,
                 "Relatórios - Mapas Resumo",
                 "MAP",
                 "Mapa Resumo",
                 1,
                 64,
                 {{C::DataInicial, 13578, 0, "Inicial:", 24},
                  {C::DataFinal, 13579, 0, "Final:", 28},
                  {C::NumeroInicial, 13582, 0, "Inicial:", 0},
                  {C::NumeroFinal, 13583, 0, "Final:", 8},
                  {C::Filial, 13580, 13589, "Filial:", 16},
                  {C::ECF, 13581, 13591, "ECF:", 20}},
                 13577,
                 kManter,
                 ChecagemFiltro::DatasChave,
                 382434,
                 "QHRelatorioMapaResumoDlg",
                 kPeriodo,
                 "Chave",
                 9,
                 true});
    v.push_back(
        {4, 12168, "Relatório - Log COO", "COO", "Log de COO - Contador de Ordem de Operação", 1,
         40, ControlesPeriodo(13629, 13630, 13635, 13637, 13636, 13638, false), 13639, kManter,
         ChecagemFiltro::Datas, 382426, "QHRelatorioLogCOODlg", kPeriodo, nullptr, 0, false});
    // This row requires both dates, so Valida refuses an empty one with 353 or 354; the rows
    // checked with Datas have no such test.
    v.push_back({5, 12172, "Relatório - Totalizadores Formas de Pagamento", "TOT",
                 "Totalizadores de Formas de Pagamento", 1, 40,
                 ControlesPeriodo(13654, 13655, 13656, 13662, 13657, 13664, true), 13665,
                 "Manter Filtro Ativo", ChecagemFiltro::DatasObrigatorias, 0, "", kPeriodo, nullptr,
                 0, false});
    v.push_back({6, 12194, "Relatórios - Trocas de Operador", "TRO", "Trocas de Operador", 1, 40,
                 ControlesPeriodo(13786, 13775, 13776, 13784, 13777, 13785, false), 13778, kManter,
                 ChecagemFiltro::Datas, 389293, "QHRelatorioTrocaOperadorDlg", kPeriodo, nullptr, 0,
                 false});
    v.push_back({7, 12195, "Relatórios - Totalizadores de Alíquotas", "TAQ",
                 "Totalizadores de Alíquotas", 1, 40,
                 ControlesPeriodo(13788, 13791, 13793, 13796, 13795, 13797, false), 13798, kManter,
                 ChecagemFiltro::Datas, 389277, "QHRelatorioTotalizadoresAliquotasDlg", kPeriodo,
                 nullptr, 0, false});
    v.push_back({8, 12196, "Relatórios - Total de Vendas", "TVE", "Total de Vendas", 0, 40,
                 ControlesPeriodo(13802, 13804, 13806, 13807, 13811, 13809, false), 13810, kManter,
                 ChecagemFiltro::Datas, 389285, "QHRelatorioTotalVendasDlg", kPeriodo, nullptr, 0,
                 false});
    v.push_back({9,
                 12200,
                 "Relatório - Transações TEF",
                 "TEF",
                 "Transações TEF",
                 1,
                 56,
                 {{C::DataInicial, 13869, 0, "Inicial:", 0},
                  {C::DataFinal, 13870, 0, "Final:", 4},
                  {C::Filial, 13871, 13880, "Filial:", 12},
                  {C::ECF, 13872, 13882, "ECF:", 8},
                  {C::Vendedor, 13873, 13884, "Vendedor:", 16},
                  {C::Cliente, 13874, 13886, "Cliente:", 20}},
                 13875,
                 kManter,
                 ChecagemFiltro::Datas,
                 0,
                 "",
                 "Período de Emissão",
                 nullptr,
                 0,
                 false});
    v.push_back({10, 12151, "Relatórios - Pagamentos Efetuados por Cupom", "PGT",
                 "Pagamentos Efetuados por Cupom", 1, 80, ControlesCupons(), 13455, kManter,
                 ChecagemFiltro::DatasCOO, 0, "", "Período de Emissão",
                 "Contador de Ordem de Operação", 6, false});
    return v;
}

// Copies n bytes in the machine's byte order. A value that would pass the end is dropped silently,
// not cut: in a 40-byte filter a 4-byte value fits at offset 36 but is left out at 37. A wrong
// offset or size in a row thus shows up as a missing criterion, not as an error.
void Coloca(std::vector<uint8_t>& bytes, size_t deslocamento, const void* valor, size_t n) {
    if (deslocamento + n <= bytes.size()) std::memcpy(bytes.data() + deslocamento, valor, n);
}

// VarI4FromCy; a value that does not fit counts as 0 (the edits cannot hold one).
int32_t Inteiro(CY valor) {
    int32_t r = 0;
    if (VarI4FromCy(valor, &r) < 0) r = 0;
    return r;
}

// R is deduced from the method pointer, so each report fills its own record type without a cast.
// The copy is limited to the smaller of the two sizes: a longer filter cannot overrun the record,
// and a shorter one leaves the tail of the record as its constructor set it.
template <class R>
long Chama(CQHBufferDados* c,
           long (CQHAcesso::*op)(const std::string&, const std::string&, const std::string&, R*),
           const std::string& nome, const std::string& razao, const std::string& relatorio,
           const std::vector<uint8_t>& filtro) {
    R registro;
    std::memcpy(&registro.GetDados(), filtro.data(),
                std::min(filtro.size(), sizeof(registro.GetDados())));
    return (c->*op)(nome, razao, relatorio, &registro);
}

// The report file where the report program reads it. A server on another
// machine (or of another user) wrote it in its own temporary folder: it is
// fetched by the transfer of the temporary kind and the server's copy
// removed (a refused removal leaves it). False when it could not be fetched.
bool TrazArquivo(CQHBufferDados* c, const std::string& nome, const std::string& local) {
    // A file already there is taken as this report's data, which holds only because EmiteRelatorio
    // removed any earlier file of that name before emitting.
    if (sistemaarquivos::ArquivoComumSemLink(local)) return true;
    std::vector<uint8_t> conteudo;
    // Both signs of failure count: a negative status, and a status that is not negative but comes
    // with an error code. Either way nothing is written locally.
    if (c->BuscaArquivoServidor(TipoArquivoTemporario, nome, &conteudo, 0) < 0 ||
        c->GetUltimoErro()->GetCodigoErro() != 0)
        return false;
    // Mode 0600 lets only the file's owner read and write the report data.
    if (!gravacao::Grava(
            local,
            std::string_view(reinterpret_cast<const char*>(conteudo.data()), conteudo.size()),
            0600))
        return false;
    // Comes after the local write has succeeded, so a failed write does not cost the server's
    // copy. The result is ignored because the report can run with the copy still there.
    c->RemoveArquivoServidor(TipoArquivoTemporario, nome, 0);
    return true;
}

}  // namespace

const std::vector<LinhaFiltroRelatorio>& LogicaFiltroRelatorio::Linhas() {
    // Built on the first call and not changed afterwards, so the pointers that Linha and Controle
    // return into these rows stay valid while the program runs.
    static const std::vector<LinhaFiltroRelatorio> linhas = CriaLinhas();
    return linhas;
}

const LinhaFiltroRelatorio* LogicaFiltroRelatorio::Linha(int tipo) {
    for (const auto& l : Linhas())
        if (l.tipo == tipo) return &l;
    return nullptr;
}

// Answers nullptr when the row has no such control. Valida uses the result unchecked, so a row
// must have both date controls, and with the DatasCOO check the initial number as well.
const ControleFiltro* LogicaFiltroRelatorio::Controle(const LinhaFiltroRelatorio& linha,
                                                      CampoFiltro campo) {
    for (const auto& c : linha.controles)
        if (c.campo == campo) return &c;
    return nullptr;
}

std::vector<uint8_t> LogicaFiltroRelatorio::MontaFiltro(const LinhaFiltroRelatorio& linha,
                                                        const ValoresFiltro& valores) {
    // Starting from zeros means that a part of the filter without a control in the row is sent as
    // 0.
    std::vector<uint8_t> bytes(linha.tamanhoFiltro, 0);
    for (const auto& c : linha.controles) {
        // The numbers are currency values in members of their own, so they go through Inteiro
        // first; the other fields are already 32-bit values and are stored as they are.
        if (c.campo == C::NumeroInicial || c.campo == C::NumeroFinal) {
            const int32_t n =
                Inteiro(c.campo == C::NumeroInicial ? valores.numeroInicial : valores.numeroFinal);
            if (linha.numeroChave64) {
                // Passing through int64_t extends the sign: -1 becomes 64 one bits, not
                // 4294967295. Valida converts the same way, so the range it compares is the range
                // stored here.
                const uint64_t chave = static_cast<uint64_t>(static_cast<int64_t>(n));
                Coloca(bytes, c.deslocamento, &chave, sizeof chave);
            } else {
                const uint32_t v = static_cast<uint32_t>(n);
                Coloca(bytes, c.deslocamento, &v, sizeof v);
            }
            continue;
        }
        const uint32_t v = valores[c.campo];
        Coloca(bytes, c.deslocamento, &v, sizeof v);
    }
    return bytes;
}

// Returns the first refusal found, in the order calendar, empty dates where required, date order,
// number order. A default RecusaFiltro means the values are accepted.
RecusaFiltro LogicaFiltroRelatorio::Valida(const LinhaFiltroRelatorio& linha,
                                           const ValoresFiltro& valores) {
    const int idInicial = Controle(linha, C::DataInicial)->id;
    const uint32_t inicial = valores[C::DataInicial];
    const uint32_t final_ = valores[C::DataFinal];
    // A date the calendar has not (31/02) is no period to report on.
    for (const auto& [campo, data] : {std::pair{C::DataInicial, inicial}, {C::DataFinal, final_}})
        if (!CQHDataEx(data).VerificaDataValida())
            return {MENSAGEM_DATA_INVALIDA, Controle(linha, campo)->id,
                    linha.checagem != ChecagemFiltro::DatasObrigatorias};
    if (linha.checagem == ChecagemFiltro::DatasObrigatorias) {
        if (inicial == 0) return {353, idInicial, false};
        if (final_ == 0) return {354, Controle(linha, C::DataFinal)->id, false};
        if (inicial > final_) return {148, idInicial, false};
        return {};
    }
    // An empty date counts as 0 here. An empty initial date with a final date passes, two empty
    // dates pass, but an initial date with an empty final date is refused with 148.
    if (inicial > final_) return {148, idInicial, true};
    // The numbers are compared unsigned, as they are stored. An initial 10 with an empty final
    // number compares 10 > 0 and is refused under the COO check, and a negative initial number
    // counts as larger than any that is not negative: -1 becomes 4294967295.
    const auto ni = static_cast<uint32_t>(Inteiro(valores.numeroInicial));
    const auto nf = static_cast<uint32_t>(Inteiro(valores.numeroFinal));
    // The COO check leaves the focus on the initial COO, where the fault is.
    if (linha.checagem == ChecagemFiltro::DatasCOO && ni > nf)
        return {290, Controle(linha, C::NumeroInicial)->id, true};
    if (linha.checagem == ChecagemFiltro::DatasChave) {
        const auto ci = static_cast<uint64_t>(static_cast<int64_t>(Inteiro(valores.numeroInicial)));
        const auto cf = static_cast<uint64_t>(static_cast<int64_t>(Inteiro(valores.numeroFinal)));
        if (ci > cf) return {149, idInicial, true};
    }
    return {};
}

long LogicaFiltroRelatorio::Emite(CQHBaseParaRotinas& dono, const LinhaFiltroRelatorio& linha,
                                  const std::string& nome, const std::string& razao,
                                  const std::string& relatorio,
                                  const std::vector<uint8_t>& filtro) {
    CQHBufferDados* c = dono.GetConexoes();
    const std::string codigo = linha.codigo;
    // Stays in place when no branch matches the code, so a row without its call here ends as a
    // failure and not as an empty report.
    long s = E_FAIL;
    if (codigo == "CFE")
        s = Chama(c, &CQHAcesso::EmiteRelatorioCuponsEmitidos, nome, razao, relatorio, filtro);
    else if (codigo == "PGT")
        s = Chama(c, &CQHAcesso::EmiteRelatorioPagamentosPorCupom, nome, razao, relatorio, filtro);
    else if (codigo == "MAP")
        s = Chama(c, &CQHAcesso::EmiteRelatorioMapaResumo, nome, razao, relatorio, filtro);
    else if (codigo == "COO")
        s = Chama(c, &CQHAcesso::EmiteRelatorioLogCOO, nome, razao, relatorio, filtro);
    else if (codigo == "TOT")
        s = Chama(c, &CQHAcesso::EmiteRelatorioTotalizadores, nome, razao, relatorio, filtro);
    else if (codigo == "TRO")
        s = Chama(c, &CQHAcesso::EmiteRelatorioTrocaOperador, nome, razao, relatorio, filtro);
    else if (codigo == "TAQ")
        s = Chama(c, &CQHAcesso::EmiteRelatorioTotalizadoresAliquotas, nome, razao, relatorio,
                  filtro);
    else if (codigo == "TVE")
        s = Chama(c, &CQHAcesso::EmiteRelatorioTotalVendas, nome, razao, relatorio, filtro);
    else if (codigo == "TEF")
        s = Chama(c, &CQHAcesso::EmiteRelatorioTransacoesTEF, nome, razao, relatorio, filtro);
    // A refusal (a right or a branch the user lacks) is an answer to show,
    // never a fault that ends the program.
    if (s < 0 && linha.numeroFatal != 0 && MensagemRecusa(c, s) == 0)
        ReportaErroFatal(static_cast<uint32_t>(s), linha.numeroFatal,
                         static_cast<int32_t>(c->GetUltimoErro()->GetCodigoServidor()), linha.fonte,
                         __LINE__, __DATE__);
    // A negative status still reaches the caller when the row's fatal number is 0, as for CFE,
    // PGT, TOT and TEF, or when MensagemRecusa has a message for it.
    return s;
}

// Each step depends on the one before: the name is needed to find and remove an old file, the
// removal must precede the emission, and the last error is read before the transfer makes further
// calls on the same connection. Each early exit shows one message and answers 0; otherwise the
// result is that of ExecutaRelatorio.
int LogicaFiltroRelatorio::EmiteRelatorio(CQHBaseParaRotinas& dono,
                                          const LinhaFiltroRelatorio& linha,
                                          const std::vector<uint8_t>& filtro, uint32_t filial,
                                          const std::string& relatorio, bool flagFabrica) {
    const std::string nome = LogicaRelatorio::NomeArquivoTemporario(linha.codigo);
    if (nome.empty()) {
        // No random source, no name anybody could count on being ours.
        MostraMensagemTexto(TIPO_MENSAGEM_ERRO, LogicaRelatorio::kTextoExcecao, nullptr);
        return 0;
    }
    const std::string razao = LogicaRelatorio::GetRazaoSocial(dono, filial);
    // A file left under the same name by an earlier run never passes for
    // this report's data.
    const std::string local = CServidorRelatorios::CaminhoRelatorio(dono.GetEmpresa(), nome);
    // ENOENT, no such file, is the normal case and counts as success. Another removal error ends
    // the run, because TrazArquivo would accept the remaining file as new data. An empty path is
    // never passed to RemoveArquivo and is refused by the next test.
    const int removido = local.empty() ? ENOENT : sistemaarquivos::RemoveArquivo(local);
    if (local.empty() || (removido != 0 && removido != ENOENT)) {
        MostraMensagemTexto(TIPO_MENSAGEM_ERRO, LogicaRelatorio::kTextoExcecao, nullptr);
        return 0;
    }
    CQHBufferDados* conexoes = dono.GetConexoes();
    const long status = Emite(dono, linha, nome, razao, relatorio, filtro);
    // Tested before the other outcomes, so a refused right or branch gives its own warning and the
    // report is not started.
    if (const uint32_t recusa = MensagemRecusa(conexoes, status); recusa != 0) {
        MostraMensagem(nullptr, static_cast<int32_t>(recusa), MB_OK | MB_ICONWARNING);
        return 0;
    }
    // Status 0 alone does not prove that a file was written, so the error code is checked before
    // the file is looked for. Other statuses skip both steps and go to ExecutaRelatorio as they
    // are.
    if (status == 0) {
        // A base that does not offer the report answers with its warning.
        if (const uint32_t aviso = conexoes->GetUltimoErro()->GetCodigoErro(); aviso != 0) {
            MostraMensagem(nullptr, static_cast<int32_t>(aviso), MB_OK | MB_ICONWARNING);
            return 0;
        }
        if (!TrazArquivo(conexoes, nome, local)) {
            MostraMensagemTexto(TIPO_MENSAGEM_ERRO, LogicaRelatorio::kTextoExcecao, nullptr);
            return 0;
        }
    }
    return LogicaRelatorio::ExecutaRelatorio(status, nome, flagFabrica);
}

uint32_t LogicaFiltroRelatorio::FilialDoRelatorio(uint32_t digitada,
                                                  const std::vector<uint32_t>& filiaisUsuario) {
    if (digitada != 0) return digitada;
    // Without a typed branch, a user with exactly one branch gets that one: {7} gives 7. With
    // several, as {7, 9}, or with none, the answer is 0, and front() is not called on an empty
    // list.
    return filiaisUsuario.size() == 1 ? filiaisUsuario.front() : 0;
}
