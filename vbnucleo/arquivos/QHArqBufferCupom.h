#pragma once
// Buffer of a day's fiscal coupons and their parts. Opened with AbrirPeriodo for a day (YYYYMMDD).
// Always the base's own folder: Transferencia is ignored.

#include <array>
#include <cstdint>

#include "vbnucleo/arquivos/QHArqBuffer.h"

class CQHArqBufferCupom : public CQHArqBuffer {
public:
    CQHArqBufferCupom() = default;
    ~CQHArqBufferCupom() override;

    int ExisteArquivo(uint64_t mascara, int32_t periodo, bool dia) override;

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

protected:
    long OnAbrir() override;
    long OnFechar() override;

private:
    std::array<ArquivoDoGrupo, 14> Grupo();
};
