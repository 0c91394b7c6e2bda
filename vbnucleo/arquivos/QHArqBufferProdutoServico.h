#pragma once
// Buffer of the products and services and their details. Opened with Abrir.
// Honours Transferencia: then the files of the base's transfer folder.

#include <array>
#include <cstdint>
#include <string>

#include "vbnucleo/arquivos/QHArqBuffer.h"

class CQHArqBufferProdutoServico : public CQHArqBuffer {
public:
    CQHArqBufferProdutoServico() = default;
    ~CQHArqBufferProdutoServico() override;

    int ExisteArquivo(uint64_t mascara, int32_t periodo, bool dia) override;
    // The paths Abrir opens, in the order of the members below; known once
    // the buffer is initialised, before any opening.
    std::array<std::string, 12> Caminhos();

    CQHArqEx ArqProdutoServico;
    CQHArqEx ArqProdutoServicoChave;
    CQHArqEx ArqProdutoServicoCodigo;
    CQHArqEx ArqProdutoServicoICMS;
    CQHArqEx ArqProdutoServicoISS;
    CQHArqEx ArqProdutoServicoIPI;
    CQHArqEx ArqProdutoServicoPisCofins;
    CQHArqEx ArqProdutoServicoComposicao;
    CQHArqEx ArqProdutoServicoInfoFiscal;
    CQHArqEx ArqProdutoGrade;
    CQHArqEx ArqProdutoGradeItem;
    CQHArqEx ArqProdutoServicoInfoExtra;

protected:
    long OnAbrir() override;
    long OnFechar() override;

private:
    std::array<ArquivoDoGrupo, 12> Grupo();
};
