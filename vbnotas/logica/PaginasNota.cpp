/*
 * Puts in one place what the invoice pages ask of the coupon logic: whether the invoice may be
 * edited, the refresh after a change and the report of a refusal. The working coupon, the user's
 * rights and the rules object are reached through m_logica, so nothing is cached here. A page that
 * changes the coupon calls AtualizaPastas on success or ReportaRecusa on refusal. Both do nothing
 * if their receiver was not set.
 */
#include "vbnotas/logica/PaginasNota.h"

#include "vbnotas/logica/LogicaNotas.h"
#include "vbnotas/logica/RegistroQHDadosCupom.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/base/FuncoesValor.h"
#include "vbnucleo/base/QHDataEx.h"
#include "vbnucleo/registros/QHDadosErro.h"

CQHDadosCupom& CPaginasNota::GetCupomTrabalho() { return m_logica.GetCupomTrabalho(); }

CQHBufferDados* CPaginasNota::GetConexoes() {
    return RegrasInicializadas() ? m_logica.GetRegras().GetConexoes() : nullptr;
}

bool CPaginasNota::RegrasInicializadas() const { return m_logica.GetRegras().EstaInicializado(); }

bool CPaginasNota::EhNotaEmDigitacao(bool empresaAberta, bool integrarFT, bool supervisor,
                                     uint64_t chaveCupom) {
    return empresaAberta && integrarFT && supervisor && chaveCupom == 0;
}

bool CPaginasNota::EhNotaEmDigitacao(bool empresaAberta, const CQHDadosCupom& atual) const {
    return EhNotaEmDigitacao(empresaAberta, m_logica.PodeIntegrarFT(), m_logica.Supervisor(),
                             CRegistroQHDadosCupom::GetChaveCupom(atual));
}

bool CPaginasNota::PodeEditarCliente(bool empresaAberta, const CQHDadosCupom& original) const {
    // The two ways in exclude each other by the coupon key, 0 here and non-zero below, so a new
    // invoice typed by a user who is not a supervisor fails both.
    if (EhNotaEmDigitacao(empresaAberta, original)) return true;
    return empresaAberta && m_logica.PodeIntegrarFT() &&
           CRegistroQHDadosCupom::GetChaveCupom(original) != 0 &&
           original.GetSituacao() == kSituacaoEmitido && original.GetPonteiroCliente() == 0;
}

void CPaginasNota::AtualizaPastas() {
    if (!RegrasInicializadas() || m_pastas == nullptr) return;
    m_pastas->AtualizaFaturamento();
    m_pastas->SugereRecebimento();
    m_pastas->ConfereCabecalho();
}

void CPaginasNota::ReportaRecusa(bool semDono) {
    CQHBufferDados* conexao = m_logica.GetRegras().GetConexoes();
    if (conexao == nullptr || !m_reporta) return;
    // This is whatever error the connection recorded last, so call this right after the refused
    // rule, before another operation can record its own.
    const CQHDadosErro& erro = *conexao->GetUltimoErro();
    RecusaNota recusa;
    recusa.tipo = erro.GetTipoErro();
    recusa.resultado = static_cast<uint32_t>(erro.GetHr());
    recusa.servidor = erro.GetCodigoServidor();
    recusa.numero = static_cast<int32_t>(erro.GetCodigoErro());
    recusa.texto = erro.GetMensagemErro();
    recusa.semDono = semDono;
    m_reporta(recusa);
}

std::string CPaginasNota::TextoValor(CY valor) { return FormataValorCasas(2, valor); }

std::string CPaginasNota::TextoQuantidade(CY quantidade, int casasUnidade) {
    return FormataValorCasas(casasUnidade, quantidade);
}

std::string CPaginasNota::TextoData(uint32_t data) {
    // Zero means no date and has to be caught before CQHDataEx tries to format it.
    return data == 0 ? std::string() : CQHDataEx(data).FormataData("/");
}
