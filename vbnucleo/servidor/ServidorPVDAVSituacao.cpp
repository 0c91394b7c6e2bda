/*
 * Changes the header of a stored document in place, or walks stored documents to derive a list
 * from them. The writing methods get their buffer and marker from AbreEscrita, read the header by
 * key, change it, write it back and end with Fechar. The two list methods take no marker: they
 * zero the caller's result first, gather in local containers and allocate the result last, leaving
 * it to the caller to free. Negative codes are errors and go straight back to the caller.
 */
#include "vbnucleo/servidor/ServidorPVDAV.h"

// Situation changes of stored documents, the billing take, the relation to
// the coupon that billed a document, and the lists derived from documents:
// the chain of substituted service orders and the quantities held back.

#include <cstring>
#include <map>
#include <new>
#include <set>
#include <unordered_map>
#include <vector>

#include "vbnucleo/arquivos/QHArqBufferPVDAV.h"
#include "vbnucleo/arquivos/QHChaveComposta.h"
#include "vbnucleo/arquivos/StatusArquivos.h"
#include "vbnucleo/base/QHArqMarca.h"
#include "vbnucleo/servidor/StatusServidor.h"

uint8_t CServidorPVDAV::AtualizaSituacao(uint8_t situacao, uint8_t bits, uint8_t valor) {
    return CQHDadosPVDAV::AlteraSituacao(situacao, bits, valor);
}

// The marker is created from the prepared buffer, so the buffer has to come first. Both objects
// belong to the caller and last until it returns.
long CServidorPVDAV::AbreEscrita(CQHArqBufferPVDAV* buffer, CQHArqMarca* marca) const {
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    if (const long r = InicializaBuffer(buffer); r < 0) return r;
    return CriaMarca(marca, *buffer, GetBaseLocal(), MARCA_PVDAV);
}

long CServidorPVDAV::AlteraSituacao(uint64_t chave, uint8_t bits, uint8_t valor) {
    CQHArqBufferPVDAV buffer;
    CQHArqMarca marca;
    if (const long r = AbreEscrita(&buffer, &marca); r < 0) return r;
    if (const long r = AlteraSituacaoGeral(chave, bits, valor, &buffer); r < 0) return r;
    // The result of Fechar is passed on, so a failure while closing is not taken for success.
    return buffer.Fechar();
}

long CServidorPVDAV::RelacionaCupom(_REG_QH_PVDAV_RELACAO_CUPOMPS relacao) {
    CQHArqBufferPVDAV buffer;
    CQHArqMarca marca;
    if (const long r = AbreEscrita(&buffer, &marca); r < 0) return r;
    REG_QH_PVDAV reg;
    int64_t posicao = 0;
    if (const long r = LeCabecalhoChave(relacao.ChaveCompostaPVDAV, &reg, &posicao, &buffer);
        r < 0) {
        return r;
    }
    // Must be copied before the first assignment below, or the comparison would find no change and
    // the tie would be lost.
    const REG_QH_PVDAV antes = reg;
    // A nonzero NumeroCOOCNF decides the target, even if NumeroCOOCF is given too; the other three
    // fields keep what they had. With 512 the CNF fields are filled, with 0 and 700 the CF fields.
    if (relacao.NumeroCOOCNF != 0) {
        reg.NumeroCOOCNF = relacao.NumeroCOOCNF;
        reg.PonteiroCNF = relacao.PonteiroCupom;
        reg.DataEmissaoCNF = relacao.DataEmissaoCupom;
    } else {
        reg.NumeroCOOCF = relacao.NumeroCOOCF;
        reg.PonteiroCF = relacao.PonteiroCupom;
        reg.DataEmissaoCF = relacao.DataEmissaoCupom;
    }
    // Applied before the comparison, so a repeated tie that brings a new situation is still
    // written.
    reg.Situacao = AtualizaSituacao(reg.Situacao, relacao.FlagAlteracaoSituacao,
                                    relacao.ValorAlteracaoSituacao);
    // The same tie given again (a coupon sent again after a kill) changes
    // nothing and writes nothing.
    if (std::memcmp(&antes, &reg, sizeof reg) == 0) return buffer.Fechar();
    if (const long r = GravaCabecalho(&reg, &posicao, &buffer); r < 0) return r;
    return buffer.Fechar();
}

// Reads a document and marks it billed under a single marker, which keeps the check of the
// situation and the write together.
long CServidorPVDAV::AdquirePVDAV(uint64_t chave, _REG_QH_PVDAVPS* documento) {
    CQHArqBufferPVDAV buffer;
    CQHArqMarca marca;
    if (const long r = AbreEscrita(&buffer, &marca); r < 0) return r;
    REG_QH_PVDAV reg;
    int64_t posicao = 0;
    if (const long r = LeCabecalhoChave(chave, &reg, &posicao, &buffer); r < 0) return r;
    // Under the lock: a second till finds the billed bit.
    if ((reg.Situacao & kSituacoesFechado) != 0) return QH_E_REGISTRO_INVALIDO;
    // Copied before reg changes, so the caller receives the situation from before the take.
    RegToPs(reg, documento);
    documento->ChaveCompostaPVDAV = chave;
    // The whole document is read before the header is written: if the read fails, the document is
    // not marked and can be taken again.
    if (const long r = LeDocumento(reg, documento, &buffer, kLeTudo); r < 0) return r;
    // Swaps the pending bit for the coupon bit and keeps the others, so 0x01 becomes 0x08.
    reg.Situacao = static_cast<uint8_t>((reg.Situacao & ~CQHDadosPVDAV::kSituacaoPendente) |
                                        CQHDadosPVDAV::kSituacaoCupomFiscal);
    if (const long r = GravaCabecalho(&reg, &posicao, &buffer); r < 0) return r;
    return buffer.Fechar();
}

// Returns the sequential numbers from the given document back to the oldest one it replaced. A key
// of 0 gives an empty list and success.
long CServidorPVDAV::BuscaListaDAVsSubstituidos(uint64_t chave,
                                                _REG_QH_LISTA_NUMEROS_SEQUENCIAIS* resultado) {
    if (resultado == nullptr) return E_INVALIDARG;
    std::memset(resultado, 0, sizeof *resultado);
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    CQHArqBufferPVDAV buffer;
    if (const long r = InicializaBuffer(&buffer); r < 0) return r;

    std::vector<int64_t> numeros;
    std::set<uint64_t> vistos;
    // Damaged files could make the chain loop: it ends at the first key seen before.
    while (chave != 0 && vistos.insert(chave).second) {
        // Month and position both come from the key, so a chain may pass from one month's files to
        // another's.
        const uint64_t periodo = CQHChaveComposta::GetPeriodo(chave);
        const int64_t posicao = static_cast<int64_t>(CQHChaveComposta::GetPosicao(chave));
        // Reading never creates the files of a month.
        if (buffer.ExisteArquivo(0x001, static_cast<int32_t>(periodo), false) == 0) {
            return StatusArquivo(16021);
        }
        if (const long r = buffer.AbrirPeriodo(static_cast<int32_t>(periodo), 'L', false); r < 0) {
            return r;
        }
        REG_QH_PVDAV reg;
        if (const int e = buffer.ArqPVDAV.LeRegistro(posicao, &reg); e != 0) {
            return StatusArquivo(e);
        }
        // Added before the link is followed, so the first entry is the document asked for.
        numeros.push_back(reg.NumeroSequencial);
        // Without service order data there is no link to follow, and the walk ends as a success.
        if (reg.PonteiroInfoOS == 0) break;
        REG_QH_PVDAV_INFOOS info;
        if (const int e = buffer.ArqPVDAVInfoOS.LeRegistro(reg.PonteiroInfoOS, &info); e != 0) {
            return StatusArquivo(e);
        }
        chave = info.ChaveCompostaSubstituido;
    }
    // Allocated after the walk, so an error on the way leaves the result zeroed and no partial
    // list to free.
    if (const long r = AlocaLista(resultado, static_cast<uint32_t>(numeros.size())); r < 0) {
        return r;
    }
    if (!numeros.empty()) {
        std::memcpy(resultado->Lista, numeros.data(), numeros.size() * sizeof(int64_t));
    }
    return 0;
}

long CServidorPVDAV::BuscaQuantidadesPreBaixadas(_REG_QH_FILTRO_PVDAVPS filtro,
                                                 _REG_QH_LISTA_QUANT_PREBAIXADA_PVPS* resultado) {
    if (resultado == nullptr) return E_INVALIDARG;
    std::memset(resultado, 0, sizeof *resultado);
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;

    _REG_QH_LISTA_PVDAVPS documentos{};
    // Compositions are requested along with the items because kits are counted by their lines
    // below.
    const long status = BuscaPVDAV(filtro, &documentos, kLeItens | kLeComposicao | 0x01);
    if (status < 0 || documentos.Quantidade == 0) {
        // An empty search also ends here, with resultado still zeroed and the status of the search
        // passed on.
        LiberaListaPVDAV(&documentos);
        return status;
    }
    std::unordered_map<uint32_t, int64_t> quantidades;
    quantidades.reserve(BaldesParaFiliais(documentos.Quantidade));
    // The hash map keeps no order, so ordem records each product at its first appearance and the
    // result follows it.
    std::vector<uint32_t> ordem;
    const auto soma = [&](uint32_t produto, CY quantidade) {
        // A new product starts at 0 and a known one keeps its sum: 20000 and then 30000 for
        // product 11 leave one entry of 50000.
        auto [it, novo] = quantidades.try_emplace(produto, 0);
        if (novo) ordem.push_back(produto);
        it->second += quantidade.int64;
    };
    for (uint32_t d = 0; d < documentos.Quantidade; ++d) {
        const _REG_QH_PVDAVPS& documento = documentos.Lista[d];
        for (uint32_t i = 0; i < documento.QuantidadeItem && documento.ListaItem != nullptr; ++i) {
            const _REG_QH_PVDAV_ITEMPS& item = documento.ListaItem[i];
            if (item.TipoProdutoServico != 'P' || (item.SituacaoItem & kItemCancelado) != 0) {
                continue;
            }
            // A kit counts by its lines and not by itself. Line quantities are added as stored,
            // without multiplying by the quantity of the kit.
            if (item.QuantidadeComposicao != 0 && item.ListaComposicao != nullptr) {
                for (uint32_t c = 0; c < item.QuantidadeComposicao; ++c) {
                    soma(item.ListaComposicao[c].PonteiroProdutoServicoChave,
                         item.ListaComposicao[c].Quantidade);
                }
            } else {
                soma(item.PonteiroProdutoServicoChave, item.Quantidade);
            }
        }
    }
    // The sums no longer need the documents, and freeing them here covers the early return on the
    // next line too.
    LiberaListaPVDAV(&documentos);
    if (const long r = AlocaLista(resultado, static_cast<uint32_t>(ordem.size())); r < 0) return r;
    for (size_t i = 0; i < ordem.size(); ++i) {
        resultado->Lista[i].PonteiroProdutoServicoChave = ordem[i];
        resultado->Lista[i].Quantidade.int64 = quantidades[ordem[i]];
    }
    return status;
}
