// Non-fiscal documents of CQHAcessoECF: the linked voucher, the card-payment
// receipts, the management reports, promissory notes and the cheque.

#include <cstdlib>
#include <cstring>

#include "vbnucleo/base/FuncoesValor.h"
#include "vbnucleo/base/QHFuncoesTexto.h"
#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/registros/QHDadosCupomCheque.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbnucleo/registros/QHDadosFormaPagto.h"
#include "vbnucleo/registros/QHDadosMensagem.h"
#include "vbtelas/impressora/QHAcessoECF.h"
#include "vbtelas/impressora/TextoImpressora.h"
#include "vbtelas/kit/FormatacaoTelas.h"

namespace {

using Tipo = CQHInformacoesSistema::QHTipoRelatorioGerencial;

// A bounded copy: a text that fills the field keeps no terminating zero.
void CopiaCampo(char* campo, std::size_t largura, const std::string& texto) {
    // The rest of the field is left untouched, so the record has to be zeroed before the copy. The
    // records filled here start from empty braces or a memset, and those zeros are what end a text
    // shorter than its field.
    std::memcpy(campo, texto.data(), texto.size() < largura ? texto.size() : largura);
}

// Reads back a fixed field that may hold no terminating zero: strnlen stops at the field's width,
// where a plain string constructor would run on into the next field.
std::string Campo(const char* campo, std::size_t largura) {
    return std::string(campo, strnlen(campo, largura));
}

// Takes a date packed as the decimal number yyyymmdd: 20261214 gives 14, then 202612 % 100 = 12,
// then 2026, so "14/12/2026". A date of 0 comes out as "00/00/0000".
std::string DataBarras(uint32_t data) {
    // Sixteen bytes hold even the largest 32-bit value, which prints as the 12 characters
    // "95/72/429496".
    char texto[16];
    std::snprintf(texto, sizeof texto, "%02u/%02u/%04u", data % 100, data / 100 % 100,
                  data / 10000);
    return texto;
}

}  // namespace

// Opening and closing the voucher both build their record here, so the driver gets the same data
// on both calls. A null coupon or payment form is no error: the result is true and the record
// stays all zero. False means that the coupon's data or the record of the payment form could not
// be obtained.
bool CQHAcessoECF::PreencheComprovante(CQHDadosCupom* cupom, CQHDadosCupomFormaPagamento* forma,
                                       REG_VBDRIVER_COMPROVANTE_NAO_FISCAL& registro) {
    // Comes before the null test so that the early return hands back a zeroed record, and before
    // the copies because CopiaCampo adds no terminator.
    std::memset(&registro, 0, sizeof registro);
    if (cupom == nullptr || forma == nullptr) return true;
    REG_VBDRIVER_CUPOM_FISCAL dadosCupom{};
    if (!SetDadosToRegCupomFiscal(cupom, dadosCupom)) return false;
    CQHDadosFormaPagto dadosForma;
    if (GetConexoes()->LeBufferFormaPagto(forma->GetPonteiroFormaPagamento(), &dadosForma) < 0) {
        return false;
    }
    registro.Valor = forma->GetVlrPago();
    registro.COO = cupom->GetNumeroCOO();
    registro.Parcelas = static_cast<uint16_t>(forma->GetQuantidadeIndiceParcela());
    // The form's TEF totaliser name takes precedence; its description stands in when that name is
    // empty.
    std::string totalizador = dadosForma.GetTotalizadorTEF();
    if (totalizador.empty()) totalizador = dadosForma.GetDescricao();
    CopiaCampo(registro.Totalizador, sizeof registro.Totalizador, totalizador);
    // Each text passes through a string because the two records may give the field different
    // widths: Campo stops at the end of the source, CopiaCampo at the end of the target.
    CopiaCampo(registro.CpfCnpj, sizeof registro.CpfCnpj,
               Campo(dadosCupom.CpfCnpj, sizeof dadosCupom.CpfCnpj));
    CopiaCampo(registro.Nome, sizeof registro.Nome, Campo(dadosCupom.Nome, sizeof dadosCupom.Nome));
    CopiaCampo(registro.Endereco, sizeof registro.Endereco,
               Campo(dadosCupom.Endereco, sizeof dadosCupom.Endereco));
    return true;
}

// Paper is checked before anything is opened, so lack of paper ends in warning 79 with no voucher
// begun. The log entry is written only after the driver has accepted the opening, so a false
// result from GravaLogOperacao leaves a voucher open on the printer.
bool CQHAcessoECF::AbrirComprovanteCredito(CQHDadosCupom* cupom,
                                           CQHDadosCupomFormaPagamento* forma) {
    REG_VBDRIVER_STATUS_IMPRESSORA status{};
    if (!m_conexao->VerificaEstadoImpressora(status)) return false;
    if (status.SemPapel) return SetAviso(79);
    REG_VBDRIVER_COMPROVANTE_NAO_FISCAL registro{};
    if (!PreencheComprovante(cupom, forma, registro)) return false;
    if (!m_conexao->AbrirComprovanteNaoFiscalVinculado(registro, "")) return SetErroImpressora();
    return GravaLogOperacao(34);
}

// The record is built again from the arguments, not kept from the opening, so pass the coupon and
// payment form that AbrirComprovanteCredito received.
bool CQHAcessoECF::FecharComprovanteCredito(CQHDadosCupom* cupom,
                                            CQHDadosCupomFormaPagamento* forma) {
    REG_VBDRIVER_COMPROVANTE_NAO_FISCAL registro{};
    if (!PreencheComprovante(cupom, forma, registro)) return false;
    if (!m_conexao->FecharComprovanteNaoFiscalVinculado(registro, "")) return SetErroImpressora();
    return true;
}

// The paper is asked about only when the printer answers as switched on. A negative answer to
// either question ends in SetErroImpressora.
bool CQHAcessoECF::VerificaImpressoraTEF() {
    if (!m_conexao->VerificarImpressoraLigada() || !m_conexao->VerificaFimPapel()) {
        return SetErroImpressora();
    }
    return true;
}

// Prints into a document that is already open and doesn't close it: a voucher from
// AbrirComprovanteCredito, or a report opened with RelatorioTEF when relatorioGerencial is true.
// Two blank lines frame the receipt at each end, even if neither copy is asked for. The first
// failure returns at once, with whatever was printed before it still on the paper.
bool CQHAcessoECF::EmitirComprovanteTEF(CQHDadosCupomTEF* tef, bool relatorioGerencial,
                                        bool viaCliente, bool viaEstabelecimento) {
    // The printer is checked between copies only inside a management report.
    auto verifica = [&] { return !relatorioGerencial || VerificaImpressoraTEF(); };
    auto linhas = [](const T_Lista<std::string>& lista) {
        std::vector<std::string> v;
        for (int i = 0; i < lista.GetQuantidade(); ++i) v.push_back(lista.GetRef(i));
        return v;
    };
    if (!ImprimeLinhaBrancoComprovanteVinculado(2, relatorioGerencial)) return false;
    if (viaCliente) {
        if (!verifica()) return false;
        // The reduced coupon wins over the full customer copy, and the single copy serves when
        // both lists are empty.
        const T_Lista<std::string>* via = tef->GetPtrListaViaCliente();
        if (tef->GetQuantidadeCupomReduzido() > 0) {
            via = tef->GetPtrListaCupomReduzido();
        } else if (tef->GetQuantidadeViaCliente() <= 0) {
            via = tef->GetPtrListaViaUnica();
        }
        if (!ImprimeComprovanteTEF(linhas(*via), relatorioGerencial)) return false;
        if (!verifica()) return false;
        // The five blank lines part the two copies, so they are sent only when an establishment
        // copy follows.
        if (viaEstabelecimento && !ImprimeLinhaBrancoComprovanteVinculado(5, relatorioGerencial)) {
            return false;
        }
    }
    if (viaEstabelecimento) {
        if (!verifica()) return false;
        // With no list of its own the establishment also gets the single copy, so a receipt
        // holding only that list prints the same text twice when both copies are requested.
        const T_Lista<std::string>* via = tef->GetQuantidadeViaEstabelecimento() <= 0
                                              ? tef->GetPtrListaViaUnica()
                                              : tef->GetPtrListaViaEstabelecimento();
        if (!ImprimeComprovanteTEF(linhas(*via), relatorioGerencial)) return false;
        if (!verifica()) return false;
    }
    if (!ImprimeLinhaBrancoComprovanteVinculado(2, relatorioGerencial)) return false;
    return verifica();
}

// Twelve lines go out after indices 0, 5, 10 and 11, as groups of 1, 5, 5 and 1. An empty list
// makes no call and returns true. After a refused group the earlier ones are already on paper.
bool CQHAcessoECF::ImprimeComprovanteTEF(const std::vector<std::string>& linhas,
                                         bool relatorioGerencial) {
    // The first line alone, then groups of five, then the rest: each group
    // is one driver call.
    std::string grupo;
    const uint16_t indice = relatorioGerencial ? GetIndiceRelatorioGerencial(Tipo::RelatorioTEF) : 0;
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        grupo += linhas[i];
        // Double quotes are removed from the whole pending group on each pass; lines cleaned
        // earlier come through unchanged. The line end is added afterwards, with a blank before it
        // on a voucher, so that an empty line still carries one character.
        std::string semAspas;
        for (char c : grupo)
            if (c != '"') semAspas += c;
        grupo = semAspas + (relatorioGerencial ? "\n" : " \n");
        if (i % 5 == 0 || i + 1 == linhas.size()) {
            const bool ok = relatorioGerencial
                                ? m_conexao->UsaRelatorioGerencial(grupo, indice, true)
                                : m_conexao->UsaComprovanteNaoFiscalVinculadoTEF(grupo);
            if (!ok) return SetErroImpressora();
            grupo.clear();
        }
    }
    return true;
}

// Each blank line is a driver call of its own, so a quantity of 5 makes five calls, and a refusal
// part way leaves fewer lines printed.
bool CQHAcessoECF::ImprimeLinhaBrancoComprovanteVinculado(unsigned short quantidade,
                                                          bool relatorioGerencial) {
    const uint16_t indice = relatorioGerencial ? GetIndiceRelatorioGerencial(Tipo::RelatorioTEF) : 0;
    for (unsigned short i = 0; i < quantidade; ++i) {
        const bool ok = relatorioGerencial
                            ? m_conexao->UsaRelatorioGerencial(" \n", indice, true)
                            : m_conexao->UsaComprovanteNaoFiscalVinculadoTEF(" \n");
        if (!ok) return SetErroImpressora();
    }
    return true;
}

// The printer's report list is read on the first miss and kept in m_indicesRelatorio, so later
// lookups of a known kind make no driver call. The result 0 stands for no kind, a failed read or a
// kind absent from the list; an absent kind is not remembered and makes the list be read again
// next time.
uint16_t CQHAcessoECF::GetIndiceRelatorioGerencial(Tipo tipo) {
    if (tipo == Tipo::RelatorioNenhum) return 0;
    auto achado = m_indicesRelatorio.find(tipo);
    if (achado != m_indicesRelatorio.end()) return achado->second;
    REG_VBDRIVER_LISTA_RELATORIO_GERENCIAL lista{};
    if (!m_conexao->VerificaRelatoriosGerenciais(lista)) return 0;
    for (uint32_t i = 0; i < lista.Quantidade; ++i) {
        const auto& r = lista.Lista[i];
        // The printer's own report name decides the kind. If two names give the same kind, the
        // later entry replaces the earlier one.
        m_indicesRelatorio[GetTipoRelatorioGerencial(Campo(r.Nome, sizeof r.Nome))] = r.Indice;
    }
    // The array behind the list belongs to the caller once the driver has filled it, so it is
    // released here, after the loop has taken the indices out.
    delete[] lista.Lista;
    // Names that map to RelatorioNenhum would leave an entry that belongs to no report; dropping
    // it keeps only real kinds in the map.
    m_indicesRelatorio.erase(Tipo::RelatorioNenhum);
    achado = m_indicesRelatorio.find(tipo);
    return achado == m_indicesRelatorio.end() ? 0 : achado->second;
}

// Log code 26 passes false to VerificaPapel, which lets that report open with paper near its end;
// other codes pass true and are refused then. The blank line sent after the opening is the
// report's first text call, and if it fails the report is already open.
bool CQHAcessoECF::AbrirRelatorioGerencial(unsigned short codigoLog, Tipo tipo) {
    if (!VerificaPapel(codigoLog != 26)) return false;
    const uint16_t indice = GetIndiceRelatorioGerencial(tipo);
    if (!m_conexao->AbrirRelatorioGerencial(indice) ||
        !m_conexao->UsaRelatorioGerencial(" \n", indice, false)) {
        return SetErroImpressora();
    }
    return GravaLogOperacao(codigoLog);
}

bool CQHAcessoECF::FecharRelatorioGerencial() {
    if (!m_conexao->FecharRelatorioGerencial()) return SetErroImpressora();
    return true;
}

// Works line by line and wraps only lines above kColunasBobina, keeping each line's own ending:
// "\n", "\r\n" or none at the end of the text. Fifty letters B without a line end become 48, a
// "\r\n" and the last two.
std::string CQHAcessoECF::AjustaLarguraBobina(const std::string& texto) {
    std::string r;
    size_t i = 0;
    while (i < texto.size()) {
        const size_t fim = texto.find('\n', i);
        std::string linha = texto.substr(i, (fim == std::string::npos ? texto.size() : fim) - i);
        std::string final = fim == std::string::npos ? "" : "\n";
        // The carriage return is taken off before measuring; otherwise a line of exactly 48
        // characters would count as 49 and be wrapped.
        if (!linha.empty() && linha.back() == '\r') {
            linha.pop_back();
            final = "\r\n";
        }
        r += linha.size() > kColunasBobina ? QuebraTextoEmLinhas(linha) : linha;
        r += final;
        i = fim == std::string::npos ? texto.size() : fim + 1;
    }
    return r;
}

// Opens the report, makes one driver call per element and closes it. An element may itself contain
// many lines. When a line is refused the function returns before the closing call, so the report
// stays open.
bool CQHAcessoECF::ImprimirRelatorioGerencial(const std::vector<std::string>& linhas,
                                              unsigned short codigoLog, Tipo tipo) {
    if (!AbrirRelatorioGerencial(codigoLog, tipo)) return false;
    const uint16_t indice = GetIndiceRelatorioGerencial(tipo);
    for (const auto& linha : linhas) {
        // The printer would cut a wider line inside a word.
        if (!m_conexao->UsaRelatorioGerencial(AjustaLarguraBobina(linha), indice, false))
            return SetErroImpressora();
    }
    return FecharRelatorioGerencial();
}

// The built-in sentence gives way only when the master record is read, points to a message, and
// that message is read and has text. A failed read raises no error and leaves the built-in
// sentence in place.
std::string CQHAcessoECF::GetMensagemNotaPromissoria() {
    std::string texto =
        "Reconheço o valor destacado acima e efetuarei o pagamento conforme vencimento acordado.";
    CQHDadosMestre mestre;
    if (GetConexoes()->LeBufferMestre(&mestre) >= 0 &&
        mestre.GetPonteiroMensagemNotaPromissoria() != 0) {
        CQHDadosMensagem mensagem;
        if (GetConexoes()->LeMensagem(mestre.GetPonteiroMensagemNotaPromissoria(), &mensagem) >= 0 &&
            !mensagem.GetTextoMensagem().empty()) {
            texto = mensagem.GetTextoMensagem();
        }
    }
    return texto;
}

// Prints one complete management report for each instalment entry of the payment forms flagged
// with GetEmitirCNFVinculado. A coupon lacking the customer's name or document has no note to
// print and counts as success. If a report fails the loop stops, and the notes before it remain
// printed.
bool CQHAcessoECF::EmitirGerencialPromissorias(CQHDadosCupom* cupom) {
    REG_VBDRIVER_CUPOM_FISCAL dados{};
    if (!SetDadosToRegCupomFiscal(cupom, dados)) return false;
    const std::string nome = Campo(dados.Nome, sizeof dados.Nome);
    const std::string documento = Campo(dados.CpfCnpj, sizeof dados.CpfCnpj);
    if (nome.empty() || documento.empty()) return true;
    char coo[16];
    std::snprintf(coo, sizeof coo, "%06u", cupom->GetNumeroCOO());
    const std::string mensagem = GetMensagemNotaPromissoria();
    for (int p = 0; p < cupom->GetQuantidadePagamento(); ++p) {
        const CQHDadosCupomPagamento& pagamento = cupom->GetRefPagamento(p);
        for (int f = 0; f < pagamento.GetQuantidadeFormaPagamento(); ++f) {
            const CQHDadosCupomFormaPagamento& forma = pagamento.GetRefFormaPagamento(f);
            CQHDadosFormaPagto dadosForma;
            // A payment form whose record cannot be read is skipped like one without the flag, so
            // it doesn't hold back the notes of the others.
            if (GetConexoes()->LeBufferFormaPagto(forma.GetPonteiroFormaPagamento(),
                                                  &dadosForma) < 0 ||
                !dadosForma.GetEmitirCNFVinculado()) {
                continue;
            }
            for (int i = 0; i < forma.GetQuantidadeIndiceParcela(); ++i) {
                const CQHDadosCupomIndiceParcelaPagto& indice = forma.GetRefIndiceParcela(i);
                const int posicao = static_cast<int>(indice.GetIndiceParcela());
                // An index outside the coupon's instalments has no due date.
                const uint32_t vencimento =
                    posicao >= 0 && posicao < pagamento.GetQuantidadeParcela()
                        ? pagamento.GetRefParcela(posicao).GetDataVencimento()
                        : 0;
                const CY valor = indice.GetVlrRecebidoParcela();
                std::string t;
                t += "\nCOO do Cupom Fiscal:         " + std::string(coo);
                t += "\nData de Emissão:             " + DataBarras(cupom->GetDataEmissao());
                t += "\nData de Vencimento:          " + DataBarras(vencimento);
                t += "\nValor a pagar:            R$ " + FormataValorCasas(2, valor);
                t += "\n\n(" + GetValorExtenso(valor) + ")";
                t += "\n\n" + mensagem;
                t += "\n\n\nAssinatura: ________________________________";
                t += "\nNome:     " + nome;
                if (cupom->GetPonteiroCliente() != 0) {
                    t += "\nCódigo:   " + Campo(dados.Codigo, sizeof dados.Codigo);
                }
                t += "\nCPF/CNPJ: " + documento;
                t += "\nEndereço: " + Campo(dados.Endereco, sizeof dados.Endereco);
                // The whole note goes as a single element. It is converted before
                // AjustaLarguraBobina measures it in bytes: "ç" takes two bytes in UTF-8 but one
                // in code page 1252, where bytes and printed columns agree.
                if (!ImprimirRelatorioGerencial({TextoImpressora::ParaCp1252(t)}, 33,
                                                Tipo::RelatorioPromissoria)) {
                    return false;
                }
            }
        }
    }
    return true;
}

// City comes from the branch data, the other fields from the cheque itself. The record starts
// zeroed because CopiaCampo writes no terminator.
bool CQHAcessoECF::ImprimeCheque(CQHDadosCupomCheque* cheque) {
    REG_VBDRIVER_DADOS_CHEQUE registro{};
    registro.Valor = cheque->GetVlrRecebido();
    registro.Data = cheque->GetDataEmissao();
    // Base 10 keeps leading zeros harmless: "001" gives 1. Text without leading digits gives 0.
    registro.Banco = static_cast<uint32_t>(std::strtoul(cheque->GetCodigoBanco().c_str(), nullptr, 10));
    CopiaCampo(registro.Cidade, sizeof registro.Cidade, m_filial.GetCidade());
    CopiaCampo(registro.Favorecido, sizeof registro.Favorecido, cheque->GetNomeFavorecido());
    CopiaCampo(registro.Mensagem, sizeof registro.Mensagem, cheque->GetMensagem());
    if (!m_conexao->ImprimeCheque(registro)) return SetErroImpressora();
    return true;
}
