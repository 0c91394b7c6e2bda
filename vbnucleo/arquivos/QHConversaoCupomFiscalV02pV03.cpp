/*
 * Adds a price table to the coupon items, in two passes over the transfer folder. The first pass
 * lengthens the item records and leaves a four-byte gap at 212; the second walks the coupons of
 * each day and fills that gap in the items they point to. The order is fixed, because the second
 * pass opens the item files with the new record length. Version 1 files go through the parent step
 * first, which finishes its own copy-back before this one starts.
 */
#include "vbnucleo/arquivos/QHConversaoCupomFiscalV02pV03.h"

#include <cstdio>
#include <cstring>

#include "plataforma/TiposWin.h"
#include "vbnucleo/arquivos/QHConfirmaTransferencia.h"
#include "vbnucleo/arquivos/RegCupom.h"
#include "vbnucleo/arquivos/StatusArquivos.h"
#include "vbnucleo/base/CodigosErroArquivo.h"

namespace {

constexpr uint32_t kItemAntigo = 352;

// Opens room for the price table at bytes 212 to 215, so fields from old byte 212 on shift up by
// 4: the item type at old byte 253 lands on 257.
long ConverteItem(const uint8_t* antigo, uint8_t* novo, uint32_t) {
    std::memcpy(novo, antigo, 212);
    std::memcpy(novo + 216, antigo + 212, 12);  // the six 16-bit codes
    CQHConversaoBase::CopiaTexto(novo + 228, antigo + 224, 6);
    CQHConversaoBase::CopiaTexto(novo + 234, antigo + 230, 4);
    CQHConversaoBase::CopiaTexto(novo + 238, antigo + 234, 4);
    CQHConversaoBase::CopiaTexto(novo + 242, antigo + 238, 4);
    CQHConversaoBase::CopiaTexto(novo + 246, antigo + 242, 8);
    std::memcpy(novo + 254, antigo + 250, 10);
    return CQHConversaoBase::CarimbaMD5(novo, sizeof(REG_QH_CUPOM_ITEM)) ? 0 : E_OUTOFMEMORY;
}

}  // namespace

CQHConversaoCupomFiscalV02pV03::~CQHConversaoCupomFiscalV02pV03() { Finaliza(); }

long CQHConversaoCupomFiscalV02pV03::Converte(const REG_QH_VERSAO& versao) {
    if (VersaoGrupo(versao, GetIndiceVersao()) >= 3) return 0;
    // Returns 0 at once for a base already at version 2. For an older one it converts and copies
    // back, so the files read below are version 2 in both cases.
    if (const long r = CQHConversaoCupomFiscalV01pV02::Converte(versao); r < 0) return r;
    // Clears what the parent step left in the folder, so that this step's copy-back carries just
    // the new item files.
    if (!EsvaziaTransferencia()) return QH_E_TRANSFERENCIA;
    if (const long r = ConverteArquivo(Arquivos().GetArqCupomItem(Replicado, false), kNomeMes,
                                       kItemAntigo, sizeof(REG_QH_CUPOM_ITEM), ConverteItem);
        r < 0) {
        return r;
    }
    if (const long r = AtualizaTabelaPrecoItens(); r < 0) return r;
    return CopiaArquivosConvertidos(3);
}

// Reads the coupons from the data folder, where this step leaves them unchanged, and rewrites the
// items in the transfer folder in place. Items no coupon points to keep the price table they had.
long CQHConversaoCupomFiscalV02pV03::AtualizaTabelaPrecoItens() {
    for (const ArquivoPeriodo& arquivo :
         ListaPeriodos(Arquivos().GetArqCupomCupom(Replicado, false), kNomeDia)) {
        CQHArqEx cupons;
        CQHArqEx itens;
        int e = cupons.Abre(arquivo.caminho, 'L', sizeof(REG_QH_CUPOM), false, true);
        if (e != 0) return StatusArquivo(e);
        char dia[16];
        std::snprintf(dia, sizeof dia, "%08u", arquivo.numero);
        // A day with coupons but no item file gets a new one here that holds just the header
        // record.
        e = itens.Abre(Arquivos().GetArqCupomItem(Replicado, true) + dia + ".DAT", 'G',
                       sizeof(REG_QH_CUPOM_ITEM), true, true);
        if (e != 0) return StatusArquivo(e);
        // The first record is the header and does not count: 936 bytes / 312 - 1 = 2 coupons. The
        // signed type matters, as an empty file gives -1 and the loop is skipped.
        const int64_t n = static_cast<int64_t>(cupons.GetLength() / sizeof(REG_QH_CUPOM)) - 1;
        for (int64_t i = 1; i <= n; ++i) {
            REG_QH_CUPOM cupom{};
            if ((e = cupons.LeRegistro(i, &cupom)) != 0) return StatusArquivo(e);
            // A coupon starting at item 1 with quantity 2 covers records 1 and 2. With quantity 0
            // its pointer is never looked at, so a zero pointer is no error there.
            for (uint32_t j = 0; j < cupom.QuantidadeItem; ++j) {
                REG_QH_CUPOM_ITEM item{};
                int64_t posicao = int64_t{cupom.PonteiroItem} + j;
                // Record 0 is the header; writing "at 0" would append.
                if (posicao == 0) return StatusArquivo(ARQ_FIM_ARQUIVO);
                if ((e = itens.LeRegistro(posicao, &item)) != 0) return StatusArquivo(e);
                // Anything other than 'P' takes the service table.
                item.PonteiroTabelaPreco = item.TipoProdutoServico == 'P'
                                               ? cupom.PonteiroTabelaPrecoProduto
                                               : cupom.PonteiroTabelaPrecoServico;
                // ConverteItem stamped the record while the table was still empty, so the digest
                // has to be made again.
                if (!CarimbaMD5(reinterpret_cast<uint8_t*>(&item), sizeof item)) {
                    return E_OUTOFMEMORY;
                }
                if ((e = itens.GravaRegistro(&item, &posicao)) != 0) return StatusArquivo(e);
            }
        }
        // Close and flush results are checked too, since a write may fail as late as that and the
        // copy-back must not take an incomplete file.
        if ((e = cupons.Fecha()) != 0) return StatusArquivo(e);
        if ((e = itens.Flush()) != 0) return StatusArquivo(e);
        if ((e = itens.Fecha()) != 0) return StatusArquivo(e);
        conversao::PontoInterrupcao("arquivo convertido");
    }
    return 0;
}
