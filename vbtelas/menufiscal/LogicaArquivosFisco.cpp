/*
 * Checks the operator's choices for four fiscal files (Sped Fiscal, Sintegra, Cotepe 35/05 and SEF
 * II), generates them and reports the outcome. Each validator returns the first refusal as a
 * message and the control to focus; an empty refusal means the choice is accepted. The generators
 * do not validate again, so a caller runs the matching validator first. Sintegra and the plain
 * Sped file are requested from the connection with a fixed parameter record, while the others go
 * through their own generator functions. Success is reported only for a file that was really
 * produced; otherwise a warning or a fatal report is shown.
 */
#include "vbtelas/menufiscal/LogicaArquivosFisco.h"

#include <algorithm>
#include <cstring>

#include "plataforma/SistemaArquivos.h"
#include "plataforma/TiposWin.h"
#include "vbnucleo/acesso/QHBaseParaRotinas.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/base/QHTabelasCodigo.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbnucleo/sped/GeraCotepe3505.h"
#include "vbnucleo/sped/GeraSefII.h"
#include "vbnucleo/sped/GeraSped1600.h"
#include "vbnucleo/sped/PeriodoArquivoFiscal.h"
#include "vbtelas/menufiscal/LogicaLeiturasECF.h"

namespace {

using S = LogicaArquivosFisco::Sped;
// Build moment of this source file, handed to the fatal reports.
constexpr const char* kCompilacao = __DATE__ " " __TIME__;
// Warning used when a generation gives no file and no more precise cause is known.
constexpr int32_t kFalhaArquivo = 384;

// Takes the field's length from the array type and copies at most that much, so a longer report
// number is cut. Neither padding nor terminator is written: the record must be zeroed beforehand.
template <std::size_t N>
void CopiaLaudo(char (&destino)[N]) {
    const std::string laudo = GetNumeroLaudo();
    std::memcpy(destino, laudo.data(), std::min(laudo.size(), N));
}

// Translates a combo position into the code stored in the file. Position and code differ, as
// position 3 of the Sintegra purposes is code 5. With nothing selected (-1) or a position beyond
// the table the result is 0.
template <std::size_t N>
uint16_t Valor(const LogicaArquivosFisco::Entrada (&entradas)[N], int indice) {
    return indice >= 0 && static_cast<std::size_t>(indice) < N ? entradas[indice].valor : 0;
}

int32_t CodigoServidor(CQHBaseParaRotinas& dono) {
    return static_cast<int32_t>(dono.GetConexoes()->GetUltimoErro()->GetCodigoServidor());
}

}  // namespace

// The order of the checks decides which message the operator sees first. Position 0 is a valid
// combo entry, so only negative positions are refused.
LogicaArquivosFisco::Recusa LogicaArquivosFisco::ValidaSped(const Escolha& e) {
    if (e.filial == 0) return {129, S::IDC_FILIAL};
    if (e.perfil < 0) return {390, S::IDC_PERFIL};
    if (e.finalidade < 0) return {391, S::IDC_FINALIDADE};
    if (e.dataInicial == 0) return {353, S::IDC_DATA_INICIAL};
    if (e.dataFinal == 0) return {354, S::IDC_DATA_FINAL};
    // Dates are yyyymmdd numbers and compare correctly as integers; equal dates, a single day,
    // pass.
    if (e.dataFinal < e.dataInicial) return {148, S::IDC_DATA_FINAL};
    // Runs last, when both dates are known to be filled in and in order. For example, 20261130 to
    // 20261201 crosses a month end and is refused with 961.
    if (const uint32_t m = RecusaPeriodoMensal(e.dataInicial, e.dataFinal))
        return {static_cast<int32_t>(m), S::IDC_DATA_FINAL};
    return {};
}

// Only the monthly period is checked. A branch of 0 is accepted and passed on as 0 in the record.
LogicaArquivosFisco::Recusa LogicaArquivosFisco::ValidaSintegra(const Escolha& e) {
    if (const uint32_t m = RecusaPeriodoMensal(e.dataInicial, e.dataFinal))
        return {static_cast<int32_t>(m), Sintegra::IDC_DATA_FINAL};
    return {};
}

// Here the dates come before the branch, unlike the other two dialogs that ask for one. There is
// no monthly limit.
LogicaArquivosFisco::Recusa LogicaArquivosFisco::ValidaCotepe3505(const Escolha& e) {
    using C = Cotepe3505;
    if (e.dataInicial == 0) return {353, C::IDC_DATA_INICIAL};
    if (e.dataFinal == 0) return {354, C::IDC_DATA_FINAL};
    if (e.dataFinal < e.dataInicial) return {148, C::IDC_DATA_FINAL};
    if (e.filial == 0) return {129, C::IDC_FILIAL};
    return {};
}

// Branch first, then the dates; a period may span several months.
LogicaArquivosFisco::Recusa LogicaArquivosFisco::ValidaSefII(const Escolha& e) {
    using F = SefII;
    if (e.filial == 0) return {129, F::IDC_FILIAL};
    if (e.dataInicial == 0) return {353, F::IDC_DATA_INICIAL};
    if (e.dataFinal == 0) return {354, F::IDC_DATA_FINAL};
    if (e.dataFinal < e.dataInicial) return {148, F::IDC_DATA_FINAL};
    return {};
}

// For this file the choice's perfil field holds the position of the nature entry, not a profile.
// The empty braces clear the whole record, which CopiaLaudo and the unused bytes rely on.
_REG_QH_PARAMETROS_CONVENIO_5795PS LogicaArquivosFisco::ParametrosSintegra(const Escolha& e) {
    _REG_QH_PARAMETROS_CONVENIO_5795PS p{};
    p.DataInicial = e.dataInicial;
    p.DataFinal = e.dataFinal;
    p.PonteiroFilial = e.filial;
    p.CodigoEstrutura = 3;
    p.CodigoNatureza = Valor(kNaturezas, e.perfil);
    p.CodigoFinalidade = Valor(kFinalidadesSintegra, e.finalidade);
    CopiaLaudo(p.NumeroLaudo);
    return p;
}

// Takes profile and purpose through the conversions of the sales dialog, so both dialogs write the
// same codes: position 0 becomes profile 'A' and purpose 0.
_REG_QH_PARAMETROS_COTEPE_0908PS LogicaArquivosFisco::ParametrosSped(const Escolha& e) {
    _REG_QH_PARAMETROS_COTEPE_0908PS p{};
    p.DataInicial = e.dataInicial;
    p.DataFinal = e.dataFinal;
    p.PonteiroFilial = e.filial;
    p.Perfil = LogicaVendasPeriodo::ValorPerfil(e.perfil);
    p.Finalidade = LogicaVendasPeriodo::ValorFinalidade(e.finalidade);
    CopiaLaudo(p.NumeroLaudo);
    return p;
}

bool LogicaArquivosFisco::GeraSintegra(CQHBaseParaRotinas& dono, const Escolha& e) {
    _REG_QH_PARAMETROS_CONVENIO_5795PS p = ParametrosSintegra(e);
    std::string nome;
    const long status = dono.GetConexoes()->GerarArquivoConvenio5795(&p, &nome, false);
    // Status and name are judged together, since a call can end without an error and still name no
    // file. The check shows its own message, so a false result needs no further one.
    if (!LogicaVendasPeriodo::ArquivoDoAcesso(dono.GetConexoes(), status, nome, kFalhaArquivo))
        return false;
    LogicaLeiturasECF::MostraArquivoGerado(nome);
    return true;
}

// Produces the file either with the 1600 generator or through the ERP's operation. Both paths
// leave the file's name in nome and meet at the success message.
bool LogicaArquivosFisco::GeraSped(CQHBaseParaRotinas& dono, const Escolha& e, bool sped1600) {
    _REG_QH_PARAMETROS_COTEPE_0908PS p = ParametrosSped(e);
    std::string nome;
    if (sped1600) {
        const ResultadoArquivoFiscal r = GeraSped1600(dono.GetConexoes(), dono.GetEmpresa(),
                                                      dono.GetUsuario(), dono.GetNumeroSessao(), p);
        // The generator's result holds no status, so the report uses E_FAIL, with the server's
        // code from the connection's last error as detail.
        if (!r.ok)
            ReportaErroFatal(static_cast<uint32_t>(E_FAIL), 405043, CodigoServidor(dono),
                             "QHSpedFiscalDlg", 84, kCompilacao);
        nome = r.nome;
    } else {
        const long status = dono.GetConexoes()->GerarArquivoCotepe0908(&p, &nome, true);
        // The ERP's own refusal names its reason: the operator reads it.
        const CQHDadosErro& erro = *dono.GetConexoes()->GetUltimoErro();
        // Has to come before the fatal report below, which would otherwise swallow a refusal with
        // a readable reason. An empty text is not worth a box and falls through to that report.
        if (status < 0 && erro.GetTipoErro() == CQHDadosErro::kAvisoPersonalizado &&
            !erro.GetMensagemErro().empty()) {
            MostraMensagemTexto(TIPO_MENSAGEM_AVISO, erro.GetMensagemErro());
            return false;
        }
        if (status < 0)
            ReportaErroFatal(static_cast<uint32_t>(status), 401480, CodigoServidor(dono),
                             "QHSpedFiscalDlg", 92, kCompilacao);
        // Only non-negative answers arrive here, among them the local base's warning, which is
        // shown without ending the program.
        if (!LogicaVendasPeriodo::ArquivoDoAcesso(dono.GetConexoes(), status, nome, kFalhaArquivo))
            return false;
    }
    MostraSucesso(nome);
    return true;
}

// Falls back to warning 395 when the generator gives no cause, and reports success as text with
// the file's name.
bool LogicaArquivosFisco::GeraArquivoCotepe3505(CQHBaseParaRotinas& dono, const Escolha& e) {
    const ResultadoArquivoFiscal r =
        GeraCotepe3505(dono.GetConexoes(), dono.GetEmpresa(), dono.GetUsuario(),
                       dono.GetNumeroSessao(), e.filial, e.dataInicial, e.dataFinal);
    return Resultado(r, 395, &MostraSucesso);
}

bool LogicaArquivosFisco::GeraArquivoSefII(CQHBaseParaRotinas& dono, const Escolha& e) {
    // The filter is filled by position: branch, initial date, final date.
    const REG_QH_FILTRO_SEF filtro{e.filial, e.dataInicial, e.dataFinal};
    const ResultadoArquivoFiscal r = GeraSefII(dono.GetConexoes(), dono.GetEmpresa(),
                                               dono.GetUsuario(), dono.GetNumeroSessao(), filtro);
    return Resultado(r, kFalhaArquivo, &LogicaLeiturasECF::MostraArquivoGerado);
}

// Common ending of the two generators above. Success needs both the ok flag and an ordinary file
// under the returned name. Otherwise the generator's own cause is shown if there is one, or else
// falha: an ok result with cause 0 whose file does not exist gives 384 for SEF II and 395 for
// Cotepe 35/05.
bool LogicaArquivosFisco::Resultado(const ResultadoArquivoFiscal& r, int32_t falha,
                                    void (*sucesso)(const std::string&)) {
    if (r.ok && sistemaarquivos::ArquivoComum(r.nome)) {
        sucesso(r.nome);
        return true;
    }
    MostraMensagem(static_cast<int32_t>(r.causa != 0 ? r.causa : falha), MB_ICONWARNING);
    return false;
}

void LogicaArquivosFisco::MostraSucesso(const std::string& nome) {
    MostraMensagemTexto(TIPO_MENSAGEM_INFORMACAO, "Arquivo gerado com sucesso.\n(" + nome + ")");
}
