/*
 * Takes the pre-sale and DAV files from version 2 to 3 in two passes over the items. The first
 * widens the item records into the transfer folder; the second walks the documents and writes each
 * one's price table into the items it points to. The passes must run in this order, and both
 * before the final copy, because the second edits the files made by the first.
 */
#include "vbnucleo/arquivos/QHConversaoPVDAVV02pV03.h"

#include <cstdio>
#include <cstring>

#include "vbnucleo/arquivos/QHConfirmaTransferencia.h"
#include "vbnucleo/arquivos/RegPVDAV.h"
#include "vbnucleo/arquivos/StatusArquivos.h"
#include "vbnucleo/base/CodigosErroArquivo.h"

namespace {

constexpr uint32_t kItemAntigo = 136;

// Old bytes 100 to 111 move to 104 to 115, which opens four bytes at 100; the old record's bytes
// from 112 on are not carried over.
long ConverteItem(const uint8_t* antigo, uint8_t* novo, uint32_t) {
    std::memcpy(novo, antigo, 100);
    std::memcpy(novo + 104, antigo + 100, 12);  // QuantidadeComposicao ... SituacaoTributaria
    return 0;
}

}  // namespace

CQHConversaoPVDAVV02pV03::~CQHConversaoPVDAVV02pV03() { Finaliza(); }

long CQHConversaoPVDAVV02pV03::Converte(const REG_QH_VERSAO& versao) {
    if (VersaoGrupo(versao, GetIndiceVersao()) >= 3) return 0;
    if (const long r = CQHConversaoPVDAVV01pV02::Converte(versao); r < 0) return r;
    if (!EsvaziaTransferencia()) return QH_E_TRANSFERENCIA;
    if (const long r = ConverteArquivo(Arquivos().GetArqPVDAVItem(Replicado, false), kNomeMes,
                                       kItemAntigo, sizeof(REG_QH_PVDAV_ITEM), ConverteItem);
        r < 0) {
        return r;
    }
    if (const long r = AtualizaTabelaPrecoItens(); r < 0) return r;
    return CopiaArquivosConvertidos(3);
}

// Documents are read from the data folder and items are changed in the transfer folder, month by
// month.
long CQHConversaoPVDAVV02pV03::AtualizaTabelaPrecoItens() {
    for (const ArquivoPeriodo& arquivo :
         ListaPeriodos(Arquivos().GetArqPVDAV(Replicado, false), kNomeMes)) {
        CQHArqEx pvdav;
        CQHArqEx itens;
        int e = pvdav.Abre(arquivo.caminho, 'L', sizeof(REG_QH_PVDAV), false, true);
        if (e != 0) return StatusArquivo(e);
        char periodo[16];
        // Period 201201 splits into 2012 and 1 and gives "201201".
        std::snprintf(periodo, sizeof periodo, "%04i%02i", static_cast<int>(arquivo.numero / 100),
                      static_cast<int>(arquivo.numero % 100));
        e = itens.Abre(Arquivos().GetArqPVDAVItem(Replicado, true) + periodo + ".DAT", 'G',
                       sizeof(REG_QH_PVDAV_ITEM), true, true);
        if (e != 0) return StatusArquivo(e);
        // The header takes one record's length: a file three records long gives n = 2. An empty
        // file gives -1 and the loop does not run.
        const int64_t n = static_cast<int64_t>(pvdav.GetLength() / sizeof(REG_QH_PVDAV)) - 1;
        for (int64_t i = 1; i <= n; ++i) {
            REG_QH_PVDAV documento{};
            if ((e = pvdav.LeRegistro(i, &documento)) != 0) return StatusArquivo(e);
            for (uint32_t j = 0; j < documento.QuantidadeItem; ++j) {
                REG_QH_PVDAV_ITEM item{};
                // A document with PonteiroItem 10 and three items covers records 10, 11 and 12.
                // The sum is made in 64 bits so that it cannot wrap round to a low record.
                int64_t posicao = int64_t{documento.PonteiroItem} + j;
                // Record 0 is the header; writing "at 0" would append.
                if (posicao == 0) return StatusArquivo(ARQ_FIM_ARQUIVO);
                if ((e = itens.LeRegistro(posicao, &item)) != 0) return StatusArquivo(e);
                // Any type other than 'P' takes the document's service table.
                item.PonteiroTabelaPreco = item.TipoProdutoServico == 'P'
                                               ? documento.PonteiroTabelaPrecoProduto
                                               : documento.PonteiroTabelaPrecoServico;
                if ((e = itens.GravaRegistro(&item, &posicao)) != 0) return StatusArquivo(e);
            }
        }
        if ((e = pvdav.Fecha()) != 0) return StatusArquivo(e);
        // Checked before the next month starts, so an item file that was not fully written is
        // never copied over.
        if ((e = itens.Flush()) != 0) return StatusArquivo(e);
        if ((e = itens.Fecha()) != 0) return StatusArquivo(e);
        conversao::PontoInterrupcao("arquivo convertido");
    }
    return 0;
}
