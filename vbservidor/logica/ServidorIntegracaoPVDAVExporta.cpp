/*
 * Flattens a document object into the record the ERP reads, and frees what that record holds. The
 * document overload of DadosToReg fills plain values, codes and dates first, then allocates the
 * arrays and calls the item overload for the stored items. Pointers and counts are kept in step
 * all the way, so Libera can clean up after a failure half way through. A finished record belongs
 * to the caller. Unlike the import, a code that has no translation does not stop the work.
 */
#include "vbservidor/logica/ServidorIntegracao.h"

// A PAF pre-sale, DAV or service order in the ERP's own form: ERP codes,
// ERP day numbers, the stored items only, the first lot of each, the
// instalments, the service-order record and the message.

#include <algorithm>
#include <cstring>
#include <new>

#include "vbnucleo/registros/QHDadosPVDAV.h"

namespace {

// Compared for equality, not as a bit: an item in state 5, which is 1 | 4, is left out.
constexpr uint8_t kItemGravado = 1;
// Has to match the type the import sets through kDAVOS, or a stored service order would come back
// without its flag and its InfoOS.
constexpr uint8_t kOrdemServico = 4;

// The ERP code a translation gives; 0 when it gives none.
template <class F>
uint32_t Codigo(F traduz) {
    uint32_t codigo = 0;
    // The status of the translation is dropped on purpose of the result: a missing code shows as 0
    // and the export goes on.
    traduz(&codigo);
    return codigo;
}

// Adds no terminator and clears nothing, so the target must be zeroed beforehand. A text of N or
// more bytes is cut and fills the field to its end.
template <std::size_t N>
void Copia(char (&campo)[N], const std::string& texto) {
    std::memcpy(campo, texto.data(), std::min(texto.size(), N));
}

}  // namespace

// Code and grade items of a product, written field by field into the
// packed record.
void CServidorIntegracao::ProdutoVelmo(uint32_t ponteiro, void* codigo, void* grade) {
    // Starting from zeros and ignoring the returned status means a product without an ERP code is
    // exported as 0 with grade 0, 0, 0.
    uint32_t c = 0;
    uint16_t g[3] = {};
    GetPonteiroProdutoServicoVelmo(ponteiro, &c, &g[0], &g[1], &g[2]);
    // The lookup writes to aligned locals and the bytes are copied over, because fields of a
    // packed record may lie at odd addresses. The targets need room for 4 and 6 bytes.
    std::memcpy(codigo, &c, sizeof c);
    std::memcpy(grade, g, sizeof g);
}

// Clears the record before anything else, so its old content is lost without being freed; a record
// already in use must go through Libera first. Reference and dates are converted before the first
// allocation, which is why those early returns need no cleanup.
long CServidorIntegracao::DadosToReg(const CQHDadosPVDAV& documento, REG_VQ_PVDAV_V04* reg) {
    std::memset(reg, 0, sizeof *reg);
    reg->VlrTotalAPagar = documento.GetVlrTotalAPagar().int64;
    reg->VlrDescontoCondicaoPgto = documento.GetVlrDescontoCondicaoPgto().int64;
    reg->VlrAcrescimosCondicaoPagto = documento.GetVlrAcrescimosCondicaoPagto().int64;
    reg->VlrDescontoEspecial = documento.GetVlrDescontoEspecial().int64;
    reg->VlrTotalAPagarExportado = documento.GetVlrTotalAPagar().int64;
    reg->VlrTotalDescontoItens = documento.GetVlrTotalDescontoItens().int64;
    // An untranslated position leaves its code 0.
    reg->PonteiroVelmoFilial = Codigo(
        [&](uint32_t* c) { return GetPonteiroFilialVelmo(documento.GetPonteiroFilial(), c); });
    reg->PonteiroVelmoTabelaPrecoProduto = Codigo([&](uint32_t* c) {
        return GetPonteiroTabelaPrecoVelmo(documento.GetPonteiroTabelaPrecoProduto(), c);
    });
    reg->PonteiroVelmoTabelaPrecoServico = Codigo([&](uint32_t* c) {
        return GetPonteiroTabelaPrecoVelmo(documento.GetPonteiroTabelaPrecoServico(), c);
    });
    reg->PonteiroVelmoVendedor = Codigo(
        [&](uint32_t* c) { return GetPonteiroVendedorVelmo(documento.GetPonteiroVendedor(), c); });
    reg->PonteiroVelmoCliente = Codigo(
        [&](uint32_t* c) { return GetPonteiroClienteVelmo(documento.GetPonteiroCliente(), c); });
    reg->PonteiroVelmoFormaPagto = Codigo([&](uint32_t* c) {
        return GetPonteiroFormaPagtoVelmo(documento.GetPonteiroFormaPagto(), c);
    });
    reg->PonteiroVelmoCondicaoPagto = Codigo([&](uint32_t* c) {
        return GetPonteiroCondicaoPagtoVelmo(documento.GetPonteiroCondicaoPagto(), c);
    });
    reg->PonteiroQuemGerou = documento.GetPonteiroQuemGerou();
    reg->MesAnoQuemGerou = documento.GetMesAnoQuemGerou();
    reg->ModuloQuemGerou = documento.GetModuloQuemGerou();
    reg->PonteiroCF = documento.GetPonteiroCF();
    reg->PonteiroCNF = documento.GetPonteiroCNF();
    reg->NumeroSequencial = documento.GetNumeroSequencial();
    reg->NumeroCOOCF = documento.GetNumeroCOOCF();
    reg->NumeroCOOCNF = documento.GetNumeroCOOCNF();
    // A type other than 4 comes out as 0, so the ERP sees a pre-sale and a DAV alike here.
    reg->OrdemServico = documento.GetTipoPVDAV() == kOrdemServico ? 1 : 0;
    reg->Situacao = documento.GetSituacao();
    uint32_t referencia = 0;
    // A key that does not fit the ERP's reference ends the export, since the ERP could not name
    // the document afterwards.
    if (const long r = ReferenciaPVDAV(documento.GetChaveCompostaPVDAV(), &referencia); r < 0) {
        return r;
    }
    reg->ReferenciaVelmo = referencia;
    uint32_t dias[3] = {};
    const uint32_t datas[3] = {documento.GetDataGravacao(), documento.GetDataEmissaoCF(),
                               documento.GetDataEmissaoCNF()};
    // The three dates are converted into locals first, and the record receives them once all have
    // succeeded.
    for (int i = 0; i < 3; ++i) {
        if (const long r = DiaVelmo(datas[i], &dias[i]); r < 0) return r;
    }
    reg->DataGravacao = dias[0];
    reg->DataEmissaoCF = dias[1];
    reg->DataEmissaoCNF = dias[2];

    uint32_t gravados = 0;
    for (int i = 0; i < documento.GetQuantidadeItem(); ++i) {
        // Counting comes first because the array is allocated at its exact size. The copying loop
        // below must use the same test, or k would run past the end. With states 5 and 1 the count
        // is 1, and the second item lands in Itens[0].
        if (documento.GetRefItem(i).GetSituacaoItem() == kItemGravado) ++gravados;
    }
    if (gravados > 0) {
        // The empty parentheses zero the array, so Libera finds null pointers in items that have
        // not been filled yet.
        reg->Itens = new (std::nothrow) REG_VQ_PVDAV_ITEM_V04[gravados]();
        if (reg->Itens == nullptr) return E_OUTOFMEMORY;
        // Set after the allocation has succeeded, because Libera walks this many items.
        reg->QuantidadeItens = gravados;
    }
    uint32_t k = 0;
    for (int i = 0; i < documento.GetQuantidadeItem(); ++i) {
        const CQHDadosPVDAVItem& item = documento.GetRefItem(i);
        if (item.GetSituacaoItem() != kItemGravado) continue;
        // What a failing item has already allocated hangs on the array, so releasing the whole
        // record frees it too.
        if (const long r = DadosToReg(item, &reg->Itens[k++]); r < 0) {
            Libera(reg);
            return r;
        }
    }

    const int parcelas = documento.GetQuantidadeParcela();
    if (parcelas > 0) {
        reg->Parcelas = new (std::nothrow) REG_VQ_PVDAV_PARCELA_V04[parcelas]();
        if (reg->Parcelas == nullptr) {
            Libera(reg);
            return E_OUTOFMEMORY;
        }
        reg->QuantidadeParcelas = static_cast<uint32_t>(parcelas);
        // The same two fields the import reads.
        for (int i = 0; i < parcelas; ++i) {
            const CQHDadosPVDAVParcela& parcela = documento.GetRefParcela(i);
            reg->Parcelas[i].VlrParcela = parcela.GetVlrParcela().int64;
            uint32_t dia = 0;
            if (const long r = DiaVelmo(parcela.GetDataVencimento(), &dia); r < 0) {
                Libera(reg);
                return r;
            }
            // The field has 16 bits; the import turns the same day number back into a date with
            // DecompoeDia.
            reg->Parcelas[i].DataVencimento = static_cast<uint16_t>(dia);
        }
    }

    // The record has room for one service-order entry, so the first is taken and further ones are
    // not exported.
    if (reg->OrdemServico != 0 && documento.GetQuantidadeInfoOS() > 0) {
        // Zeroed on creation, which Copia relies on for the end of the texts below.
        reg->InfoOS = new (std::nothrow) REG_VQ_PVDAV_INFO_OS_V04();
        if (reg->InfoOS == nullptr) {
            Libera(reg);
            return E_OUTOFMEMORY;
        }
        const CQHDadosPVDAVInfoOS& info = documento.GetRefInfoOS(0);
        REG_VQ_PVDAV_INFO_OS_V04& os = *reg->InfoOS;
        os.PonteiroVelmoEquipamento = Codigo([&](uint32_t* c) {
            return GetPonteiroEquipamentoVelmo(info.GetPonteiroEquipamento(), c);
        });
        // In this direction one lookup without a kind number serves both brand and model.
        os.PonteiroVelmoMarca = Codigo(
            [&](uint32_t* c) { return GetPonteiroMarcaModeloVelmo(info.GetPonteiroMarca(), c); });
        os.PonteiroVelmoModelo = Codigo(
            [&](uint32_t* c) { return GetPonteiroMarcaModeloVelmo(info.GetPonteiroModelo(), c); });
        ProdutoVelmo(info.GetPonteiroProdutoChave(), &os.PonteiroVelmoProduto,
                     os.PonteiroVelmoItemGrade);
        os.Ano = info.GetAno();
        os.TipoItemConserto = info.GetTipoItemConserto();
        Copia(os.NumeroSerie, info.GetNumeroSerie());
        Copia(os.Placa, info.GetPlaca());
        Copia(os.Renavam, info.GetRenavam());
    }

    uint32_t tamanho = 0;
    char* mensagem = nullptr;
    const long textoMensagem = DadosToReg(documento.GetMensagem(), &tamanho, &mensagem);
    // Attached before the status is tested, so Libera frees a buffer that was handed out even on
    // failure.
    reg->Mensagem = mensagem;
    if (const long r = textoMensagem; r < 0) {
        Libera(reg);
        return r;
    }
    // The field has 16 bits. A length of 70000 is reported as 65535, where a bare cast would give
    // 4464; the text itself is not cut.
    reg->TamanhoMensagem = static_cast<uint16_t>(std::min<uint32_t>(tamanho, 0xFFFF));
    return 0;
}

// Frees nothing when it fails: lot and text stay attached to the item, and the document overload
// releases them with the rest.
long CServidorIntegracao::DadosToReg(const CQHDadosPVDAVItem& item, REG_VQ_PVDAV_ITEM_V04* reg) {
    std::memset(reg, 0, sizeof *reg);
    reg->Quantidade = item.GetQuantidade().int64;
    reg->VlrUnitario = item.GetVlrUnitario().int64;
    reg->VlrUnitarioIPI = item.GetVlrUnitarioIPI().int64;
    reg->VlrDescontoUnitario = item.GetVlrDescontoUnitario().int64;
    ProdutoVelmo(item.GetPonteiroProdutoServicoChave(), &reg->PonteiroVelmoProdutoServico,
                 reg->PonteiroVelmoItemGrade);
    // Anything but P counts as a service, whereas the import writes S or P.
    reg->Servico = item.GetTipoProdutoServico() != 'P' ? 1 : 0;
    // Capped to fit 8 bits, so 300 lots show as 255 and not as 44. The count may exceed the single
    // lot attached below.
    reg->QuantidadeLotes = static_cast<uint8_t>(std::min(item.GetQuantidadeLote(), 0xFF));
    if (item.GetQuantidadeLote() > 0) {
        reg->Lote = new (std::nothrow) REG_VQ_PVDAV_ITEM_LOTE_V04();
        if (reg->Lote == nullptr) return E_OUTOFMEMORY;
        const CQHDadosPVDAVItemLote& lote = item.GetRefLote(0);
        reg->Lote->PIUnitario = lote.GetPIUnitario().int64;
        reg->Lote->PonteiroVelmoControleFCI = lote.GetPonteiroVelmoControleFCI();
        reg->Lote->PonteiroLocalArmazenagem = lote.GetPonteiroLocalArmazenagem();
        reg->Lote->PonteiroLoteES = lote.GetPonteiroLoteES();
        reg->Lote->PonteiroVolumeES = lote.GetPonteiroVolumeES();
        reg->Lote->PonteiroForLote = lote.GetPonteiroForLote();
        reg->Lote->TipoProducao = lote.GetTipoProducao();
        reg->Lote->ConteudoImportado = lote.GetConteudoImportado();
    }
    uint32_t tamanho = 0;
    char* complemento = nullptr;
    const long texto = DadosToReg(item.GetComplemento(), &tamanho, &complemento);
    reg->Complemento = complemento;
    if (texto < 0) return texto;
    // The length includes the closing zero byte: the nine letters of embrulhar give 10.
    reg->TamanhoComplemento = static_cast<uint16_t>(std::min<uint32_t>(tamanho, 0xFFFF));
    return 0;
}

// Frees the buffers but not the record itself. Meant for records filled by DadosToReg, since
// memory that did not come from new must not be deleted here. A null record is accepted.
void CServidorIntegracao::Libera(REG_VQ_PVDAV_V04* reg) {
    if (reg == nullptr) return;
    if (reg->Itens != nullptr) {
        for (uint32_t i = 0; i < reg->QuantidadeItens; ++i) {
            // Lots and texts hang on the items, so they have to go before the array that points to
            // them.
            delete reg->Itens[i].Lote;
            delete[] reg->Itens[i].Complemento;
        }
        delete[] reg->Itens;
    }
    delete[] reg->Parcelas;
    delete reg->InfoOS;
    delete[] reg->Mensagem;
    // Clearing pointers and counts makes a second call on the same record harmless, as happens
    // when DadosToReg has already cleaned up and its caller does so again.
    reg->Itens = nullptr;
    reg->Parcelas = nullptr;
    reg->InfoOS = nullptr;
    reg->Mensagem = nullptr;
    reg->QuantidadeItens = 0;
    reg->QuantidadeParcelas = 0;
}
