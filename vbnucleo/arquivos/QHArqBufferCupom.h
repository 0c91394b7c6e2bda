#pragma once
// Buffer of a day's fiscal coupons and their parts. Opened with AbrirPeriodo for a day (YYYYMMDD).
// Always the base's own folder: Transferencia is ignored.

#include <array>
#include <cstdint>

#include "vbnucleo/arquivos/QHArqBuffer.h"

// The one record of "QHCXPE.DAT" (base folder): a coupon store whose stock
// movement is still to run, from just before its header is written until
// the movement returned. Coupon stores run one at a time under the coupon
// group's folder lock, so one record is enough.
#pragma pack(push, 1)
struct REG_QH_CUPOM_PENDENCIA_ESTOQUE {
    uint32_t Dia;      // the day of the coupon's files
    uint32_t Posicao;  // the header rewritten; 0 for a header appended
    uint32_t PonteiroEmissorECF;
    uint32_t NumeroCOO;
    uint8_t Novo;      // the store's "new" flag, which sets the movement kind
    uint8_t Pendente;  // 1 while the movement is still to run
    uint8_t Reservado[14];
};
#pragma pack(pop)
static_assert(sizeof(REG_QH_CUPOM_PENDENCIA_ESTOQUE) == 32);

class CQHArqBufferCupom : public CQHArqBuffer {
public:
    CQHArqBufferCupom() = default;
    ~CQHArqBufferCupom() override;

    int ExisteArquivo(uint64_t mascara, int32_t periodo, bool dia) override;
    // The day's files and the pending stock movement's.
    long Suspende() override;
    long Retoma() override;
    // For a reader that keeps the buffer from one read to the next
    // (EsqueceJanelas).
    void EsqueceJanelasDia() { EsqueceJanelas(Grupo()); }

    CQHArqEx ArqCupomCupom;
    CQHArqEx ArqCupomItem;
    CQHArqEx ArqCupomItemLote;
    CQHArqEx ArqCupomPagamento;
    CQHArqEx ArqCupomParcela;
    CQHArqEx ArqCupomFormaPagto;
    CQHArqEx ArqCupomMovimentoCaixa;
    CQHArqEx ArqCupomIndiceParcelaPagto;
    CQHArqEx ArqCupomTEF;
    CQHArqEx ArqCupomCheque;
    CQHArqEx ArqCupomDadosCliente;
    CQHArqEx ArqCupomNotaFiscal;
    CQHArqEx ArqCupomEspelho;
    CQHArqDynEx ArqCupomTexto;
    // Not a file of the day: the pending stock movement above. Opened by
    // AbrePendenciaEstoque, kept open across days, written through to the
    // disk together with the day's files.
    CQHArqEx ArqPendenciaEstoque;
    long AbrePendenciaEstoque();
    // Whether that file is open or on disk (nothing is created).
    bool ExistePendenciaEstoque() const;

protected:
    long OnAbrir() override;
    long OnFechar() override;

private:
    std::array<ArquivoDoGrupo, 14> Grupo();
};
