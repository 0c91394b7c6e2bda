/*
 * Binds the twelve product and service files to the shared open, close and existence steps of the
 * base class. Grupo is the one table behind them: OnAbrir and OnFechar hand it to the base,
 * ExisteArquivo checks masks against it and Caminhos builds names from it, so a row added there
 * reaches all four.
 */
#include "vbnucleo/arquivos/QHArqBufferProdutoServico.h"

// Must run here: once the base destructor starts, the file members are gone and virtual calls no
// longer reach this class.
CQHArqBufferProdutoServico::~CQHArqBufferProdutoServico() { Finaliza(); }

// A row gives the file member, the getter of its path, its record length in bytes and its mask
// bit. Row order is opening order, and Caminhos returns its paths by the same index.
std::array<CQHArqBuffer::ArquivoDoGrupo, 12> CQHArqBufferProdutoServico::Grupo() {
    return {{
        {&ArqProdutoServico, nullptr, &CQHArquivos::GetArqProdutoServico, 384, 0x1},
        {&ArqProdutoServicoChave, nullptr, &CQHArquivos::GetArqProdutoServicoChave, 16, 0x2},
        {&ArqProdutoServicoCodigo, nullptr, &CQHArquivos::GetArqProdutoServicoCodigo, 24, 0x4},
        {&ArqProdutoServicoICMS, nullptr, &CQHArquivos::GetArqProdutoServicoICMS, 56, 0x8},
        {&ArqProdutoServicoISS, nullptr, &CQHArquivos::GetArqProdutoServicoISS, 16, 0x10},
        {&ArqProdutoServicoIPI, nullptr, &CQHArquivos::GetArqProdutoServicoIPI, 40, 0x20},
        {&ArqProdutoServicoPisCofins, nullptr, &CQHArquivos::GetArqProdutoServicoPisCofins, 48,
         0x40},
        {&ArqProdutoServicoComposicao, nullptr, &CQHArquivos::GetArqProdutoServicoComposicao, 32,
         0x80},
        {&ArqProdutoServicoInfoFiscal, nullptr, &CQHArquivos::GetArqProdutoServicoInfoFiscal, 40,
         0x100},
        {&ArqProdutoGrade, nullptr, &CQHArquivos::GetArqProdutoGrade, 48, 0x200},
        {&ArqProdutoGradeItem, nullptr, &CQHArquivos::GetArqProdutoGradeItem, 64, 0x400},
        {&ArqProdutoServicoInfoExtra, nullptr, &CQHArquivos::GetArqProdutoServicoInfoExtra, 56,
         0x800},
    }};
}

long CQHArqBufferProdutoServico::OnAbrir() { return AbreGrupo(Grupo(), Transferencia); }

long CQHArqBufferProdutoServico::OnFechar() { return FechaGrupo(Grupo()); }

int CQHArqBufferProdutoServico::ExisteArquivo(uint64_t mascara, int32_t periodo, bool dia) {
    return ExisteNoGrupo(Grupo(), mascara, periodo, dia, Transferencia, false);
}

std::array<std::string, 12> CQHArqBufferProdutoServico::Caminhos() {
    std::array<std::string, 12> caminhos;
    const auto grupo = Grupo();
    for (size_t i = 0; i < grupo.size(); ++i) {
        caminhos[i] = MontaNome((Arquivos.*grupo[i].caminho)(Replicado, Transferencia));
    }
    return caminhos;
}
