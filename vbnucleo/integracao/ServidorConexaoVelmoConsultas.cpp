// Live ERP queries (nature of operation, invoice list, fiscal-file data,
// financial position, credit limit) and the translation of ERP pointers
// into local positions that the invoice list needs.
#include <cstring>
#include <map>
#include <tuple>

#include "vbnucleo/base/JanelaDatas.h"
#include "vbnucleo/integracao/ServidorConexaoVelmo.h"
#include "vbnucleo/integracao/ServidorConexaoVelmoComum.h"
#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbnucleo/registros/QHDadosIntegracaoVelmo.h"

using namespace velmo;

namespace {

// A yyyymmdd date as the ERP's day number; 0 stays 0. A date the window
// cannot hold is an error, never folded.
bool DiaVelmo(uint32_t data, uint16_t* dia) {
    *dia = 0;
    // A filter without a date passes as day 0, which the caller writes into its request like a
    // converted day.
    if (data == 0) return true;
    // The digits are split arithmetically: 20270105 gives 2027 from / 10000, 1 from / 100 % 100
    // and 5 from % 100. The window then decides whether that day can be represented.
    const auto n = JanelaDatas::Atual().DiaCompacto(static_cast<int>(data / 10000),
                                                    static_cast<int>(data / 100 % 100),
                                                    static_cast<int>(data % 100));
    // The output was set to 0 on entry, so a refused date leaves no half-converted day behind; the
    // caller has to look at the return value to tell it from an absent date.
    if (!n) return false;
    *dia = *n;
    return true;
}

}  // namespace

// The one query here that does not test GetBaseLocal, so it also goes ahead on a local base. The
// result is zeroed first, so a failed InicializaConsulta leaves an empty structure, not the
// caller's old contents.
long CServidorConexaoVelmo::LeNaturezaOperacao(const _REG_QH_FILTRO_NATUREZA_OPERACAOPS& filtro,
                                               _REG_QH_NATUREZA_OPERACAOPS* natureza) {
    std::memset(natureza, 0, sizeof *natureza);
    CQHAtualizaDadosVelmo consulta;
    if (const long r = InicializaConsulta(&consulta); r < 0) return r;
    return consulta.GetNaturezaOperacao(filtro, natureza);
}

// The branch arrives as a local position while the query wants the ERP's pointer, so LeFilial has
// to succeed before the ERP is asked. The local-base test comes ahead of both, and whichever step
// fails first supplies the return code.
long CServidorConexaoVelmo::GetDadosAtoCotepe(uint32_t filial, _REG_QH_DADOS_ATO_COTEPEPS* dados) {
    std::memset(dados, 0, sizeof *dados);
    if (GetBaseLocal()) return QH_E_SOMENTE_SERVIDOR;
    _REG_QH_FILIALPS registro{};
    if (const long r = LeFilial(filial, &registro); r < 0) return r;
    CQHAtualizaDadosVelmo consulta;
    if (const long r = InicializaConsulta(&consulta); r < 0) return r;
    return consulta.GetDadosAtoCotepe(registro.PonteiroVelmoFilial, dados);
}

// The filter goes to the ERP query as the caller filled it, with no pointer translation here. On a
// local base the call ends with QH_E_SOMENTE_SERVIDOR and a zeroed result.
long CServidorConexaoVelmo::GetPosicaoFinanceira(const _REG_QH_FILTRO_POSICAO_FINANCEIRAPS& filtro,
                                                 _REG_QH_POSICAO_FINANCEIRAPS* posicao) {
    std::memset(posicao, 0, sizeof *posicao);
    if (GetBaseLocal()) return QH_E_SOMENTE_SERVIDOR;
    CQHAtualizaDadosVelmo consulta;
    if (const long r = InicializaConsulta(&consulta); r < 0) return r;
    return consulta.GetPosicaoFinanceira(filtro, posicao);
}

// Follows the same order as GetPosicaoFinanceira: clear the result, refuse a local base,
// initialize a query object of its own, then ask. The query object lives for this one call, so
// nothing is kept between calls.
long CServidorConexaoVelmo::GetLimiteCredito(const _REG_QH_FILTRO_LIMITE_CREDITOPS& filtro,
                                             _REG_QH_LIMITE_CREDITOPS* limite) {
    std::memset(limite, 0, sizeof *limite);
    if (GetBaseLocal()) return QH_E_SOMENTE_SERVIDOR;
    CQHAtualizaDadosVelmo consulta;
    if (const long r = InicializaConsulta(&consulta); r < 0) return r;
    return consulta.GetLimiteCredito(filtro, limite);
}

// Runs the ordinary client search with just the ERP pointer set and takes the first match.
// Position 0 stands for not found, so a failed search and an empty one both return false and the
// caller cannot tell them apart.
bool CServidorConexaoVelmo::GetPonteiroClienteFromPonteiroVelmo(uint32_t ponteiroVelmo,
                                                                uint32_t* posicao) {
    *posicao = 0;
    _REG_QH_FILTRO_CLIENTEPS filtro{};
    filtro.PonteiroVelmoCliente = ponteiroVelmo;
    _REG_QH_LISTA_CLIENTEPS lista{};
    if (BuscaClientes(filtro, &lista) >= 0 && lista.Quantidade > 0) {
        *posicao = lista.Lista[0].PonteiroCliente;
    }
    // Runs on the failure path too, and only after the position has been copied out, because the
    // elements belong to the list.
    LiberaLista(&lista);
    return *posicao != 0;
}

// A product is identified by its ERP pointer, up to three grade items and its kind together; the
// same product with another grade item is another key. The position returned is
// PonteiroProdutoServico, the product header's, and not PonteiroProdutoServicoChave.
bool CServidorConexaoVelmo::GetPonteiroProdServFromChave(const _REG_QH_KEY_PRODUTO_SERVICOSPS& chave,
                                                         uint32_t* posicao) {
    *posicao = 0;
    _REG_QH_FILTRO_PRODUTO_SERVICOPS filtro{};
    filtro.PonteiroVelmoProdutoServico = chave.PonteiroVelmoProdutoServico;
    filtro.PonteiroVelmoItemGrade1 = chave.PonteiroVelmoItemGrade1;
    filtro.PonteiroVelmoItemGrade2 = chave.PonteiroVelmoItemGrade2;
    filtro.PonteiroVelmoItemGrade3 = chave.PonteiroVelmoItemGrade3;
    filtro.TipoProdutoServico = chave.TipoProdutoServico;
    _REG_QH_LISTA_PRODUTO_SERVICOPS lista{};
    if (BuscaProdutoServico(filtro, &lista, 0x0001) >= 0 && lista.Quantidade > 0) {
        *posicao = lista.Lista[0].PonteiroProdutoServico;
    }
    LiberaListaProdutoServico(&lista);
    return *posicao != 0;
}

// The payment-form counterpart of the client look-up: first match of a search by ERP pointer, 0
// and false when there is none or the search fails.
bool CServidorConexaoVelmo::GetPonteiroFormaPagamentoFromPonteiroVelmo(uint32_t ponteiroVelmo,
                                                                       uint32_t* posicao) {
    *posicao = 0;
    _REG_QH_FILTRO_FORMA_PAGAMENTOPS filtro{};
    filtro.PonteiroVelmoFormaPagto = ponteiroVelmo;
    _REG_QH_LISTA_FORMA_PAGAMENTOPS lista{};
    if (BuscaFormasPagto(filtro, &lista) >= 0 && lista.Quantidade > 0) {
        *posicao = lista.Lista[0].PonteiroFormaPagto;
    }
    LiberaLista(&lista);
    return *posicao != 0;
}

// Works in three stages: packs the filter into a byte block for the ERP, runs the live query, then
// walks the returned invoices and fills in local positions beside the ERP pointers. The list is
// emptied before the first possible return, so an early error never leaves the caller with an old
// pointer.
long CServidorConexaoVelmo::BuscaListaNotaFiscal(const _REG_QH_FILTRO_NOTA_FISCALPS& filtro,
                                                 _REG_QH_LISTA_NOTA_FISCALPS* lista) {
    lista->Quantidade = 0;
    lista->Lista = nullptr;
    if (GetBaseLocal()) return QH_E_SOMENTE_SERVIDOR;

    // Request block addressed by byte offset: 0 position, 4 month and year, 6 branch, 8 and 10
    // first and last day, 14 operation, and option bytes at 12, 13, 15, 18, 21 and 24. Bytes not
    // written below stay zero, as do those of a filter field left at 0.
    uint8_t velmo[28] = {};
    if (filtro.PonteiroFilial != 0) {
        CQHDadosFilial filial;
        if (const long r = GetConexoes()->LeBufferFilial(filtro.PonteiroFilial, &filial); r < 0) {
            return r;
        }
        // The branch occupies two bytes of the block, so the pointer is narrowed to 16 bits before
        // the copy.
        const auto ponteiro = static_cast<uint16_t>(filial.GetDados().PonteiroVelmoFilial);
        std::memcpy(velmo + 6, &ponteiro, 2);
    }
    // A movement key selects one ERP movement: its integration record supplies position, month and
    // year, and operation. Without a key, bytes 0 to 5 and 14 remain zero.
    if (filtro.ChaveMovimento != 0) {
        CQHDadosIntegracaoVelmo integracao;
        if (const long r = GetConexoes()->LeRegistroIntegracao(filtro.ChaveMovimento, &integracao);
            r < 0) {
            return r;
        }
        const _REG_QH_INTEGRACAO_VELMOPS& i = integracao.GetDados();
        std::memcpy(velmo + 0, &i.PosicaoVelmo, 4);
        std::memcpy(velmo + 4, &i.MesAnoVelmo, 2);
        velmo[14] = i.OperacaoVelmo;
    }
    uint16_t inicio = 0;
    uint16_t fim = 0;
    // Both dates are converted before the query object is created, so a date outside the window
    // returns E_INVALIDARG without reaching the ERP.
    if (!DiaVelmo(filtro.DataInicial, &inicio) || !DiaVelmo(filtro.DataFinal, &fim)) {
        return E_INVALIDARG;
    }
    std::memcpy(velmo + 8, &inicio, 2);
    std::memcpy(velmo + 10, &fim, 2);
    // The options do not follow the order of the block: Opcoes[3], [4] and [5] land at 24, 21 and
    // 18, descending. Keep the pairs as they are when touching this.
    velmo[12] = filtro.Opcoes[0];
    velmo[13] = filtro.Opcoes[1];
    velmo[15] = filtro.Opcoes[2];
    velmo[18] = filtro.Opcoes[5];
    velmo[21] = filtro.Opcoes[4];
    velmo[24] = filtro.Opcoes[3];

    CQHAtualizaDadosVelmo consulta;
    if (const long r = InicializaConsulta(&consulta); r < 0) return r;
    const long status = consulta.BuscaListaNotaFiscal(velmo, lista);
    // A failing query may already have filled part of the list, so it is released here and the
    // caller gets just the status.
    if (status < 0) {
        LiberaListaNotaFiscal(lista);
        return status;
    }

    // Answers already found, kept for this call, since each translation is a full search and
    // invoices repeat clients and products. Only successful look-ups are stored; an unknown
    // pointer is searched again each time it appears.
    std::map<uint32_t, uint32_t> clientes;
    std::map<std::tuple<uint32_t, uint16_t, uint16_t, uint16_t, uint8_t>, uint32_t> produtos;
    for (uint32_t n = 0; n < lista->Quantidade; ++n) {
        _REG_QH_NOTA_FISCALPS& nota = lista->Lista[n];
        uint32_t cliente = 0;
        const auto c = clientes.find(nota.PonteiroClienteVelmo);
        if (c != clientes.end()) {
            cliente = c->second;
        } else if (GetPonteiroClienteFromPonteiroVelmo(nota.PonteiroClienteVelmo, &cliente)) {
            clientes[nota.PonteiroClienteVelmo] = cliente;
        } else {
            continue;  // an invoice of a client not imported stays as the ERP gave it
        }
        // Reached only for a client with a local position. For the others the continue above also
        // skips the items and instalments, which keep what the ERP query put in them.
        nota.PonteiroCliente = cliente;
        for (uint32_t i = 0; i < nota.QuantidadeItem; ++i) {
            _REG_QH_NOTA_FISCAL_ITEMPS& item = nota.ListaItem[i];
            // The tuple holds the same five values as the search key and gives std::map the
            // ordering it needs, which the plain structure does not offer.
            const auto chave = std::make_tuple(item.PonteiroVelmoProdutoServico, item.PonteiroVelmoGrade1,
                                               item.PonteiroVelmoGrade2, item.PonteiroVelmoGrade3,
                                               item.TipoProdutoServico);
            const auto p = produtos.find(chave);
            if (p != produtos.end()) {
                item.PonteiroProdutoServico = p->second;
                continue;
            }
            _REG_QH_KEY_PRODUTO_SERVICOSPS k{};
            k.PonteiroVelmoProdutoServico = item.PonteiroVelmoProdutoServico;
            k.PonteiroVelmoItemGrade1 = item.PonteiroVelmoGrade1;
            k.PonteiroVelmoItemGrade2 = item.PonteiroVelmoGrade2;
            k.PonteiroVelmoItemGrade3 = item.PonteiroVelmoGrade3;
            k.TipoProdutoServico = item.TipoProdutoServico;
            uint32_t posicao = 0;
            // An unknown product leaves only this item untranslated; the remaining items are still
            // handled.
            if (GetPonteiroProdServFromChave(k, &posicao)) {
                produtos[chave] = posicao;
                item.PonteiroProdutoServico = posicao;
            }
        }
        // Payment forms are looked up per instalment, with no map in between, and an unknown one
        // leaves its field untouched.
        for (uint32_t f = 0; f < nota.QuantidadeFatura; ++f) {
            _REG_QH_NOTA_FISCAL_FATURAPS& fatura = nota.ListaFatura[f];
            uint32_t posicao = 0;
            if (GetPonteiroFormaPagamentoFromPonteiroVelmo(fatura.PonteiroVelmoFormaPagamento, &posicao)) {
                fatura.PonteiroFormaPagamento = posicao;
            }
        }
    }
    // The query's own status is returned; pointers that could not be translated do not turn it
    // into an error.
    return status;
}
