/*
 * Feeds the document list its columns, its cell text and its line selection. The constructor
 * copies the program's columns into the table that the base reads through Colunas, and TextoColuna
 * then builds one cell at a time from the document record plus, where the column needs it, a name
 * read through the document's connections. The two event overrides refresh the lines after the
 * base has done its part.
 */
#include "davcomum/telas/GridViewPVDAV.h"

#include "davcomum/logica/ColunasPVDAV.h"
#include "framework/QHZVFCException.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/registros/QHDadosCliente.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbnucleo/registros/QHDadosVendedor.h"

namespace {

CGridViewPVDAV* g_lista = nullptr;

}  // namespace

// The newest list becomes the one that Atual returns, since each construction overwrites the
// shared pointer.
CGridViewPVDAV::CGridViewPVDAV(const ProgramaPVDAV& programa) : m_programa(programa) {
    g_lista = this;
    for (const ColunaPVDAV& c : ColunasPVDAV(programa))
        m_colunas.push_back({c.titulo, c.alinhamento, c.largura, c.tipo, 0});
}

CGridViewPVDAV::~CGridViewPVDAV() {
    // Clears the pointer only if it is still this list: if B was built before A is destroyed, A's
    // destructor must leave B in place.
    if (g_lista == this) g_lista = nullptr;
}

CGridViewPVDAV* CGridViewPVDAV::Atual() { return g_lista; }

bool CGridViewPVDAV::TextoColuna(const CMyQHDadosPVDAV& d, int indice, std::string& texto) const {
    CDocumentoPVDAV* documento = GetDocumento();
    NomesPVDAV nomes;
    // Dereferences documento without a test, so call it only inside the branches below that have
    // already checked it.
    auto fatal = [&](long r, const FatalPVDAV& f) {
        ReportaErroFatal(
            static_cast<uint32_t>(r), f.numero,
            static_cast<int32_t>(documento->GetConexoes()->GetUltimoErro()->GetCodigoServidor()),
            m_programa.fonteGridView, f.linha, kCompilacaoFramework);
    };
    // At most one related record is read per cell. With no document or a zero pointer nothing is
    // read, and nomes goes to TextoColunaPVDAV as constructed.
    switch (LeituraDaColuna(indice)) {
        case LeituraColunaPVDAV::Cliente:
            if (documento && d.GetPonteiroCliente() != 0) {
                CQHDadosCliente cliente;
                const long r =
                    documento->GetConexoes()->LeBufferCliente(d.GetPonteiroCliente(), &cliente);
                if (r < 0) fatal(r, m_programa.cliente);
                nomes.cliente = cliente.GetNome();
                nomes.cnpjCpf = cliente.GetCnpjCpf();
            }
            break;
        case LeituraColunaPVDAV::Vendedor:
            if (documento && d.GetPonteiroVendedor() != 0) {
                CQHDadosVendedor vendedor;
                const long r =
                    documento->GetConexoes()->LeBufferVendedor(d.GetPonteiroVendedor(), &vendedor);
                if (r < 0) fatal(r, m_programa.vendedor);
                nomes.vendedor = vendedor.GetNome();
            }
            break;
        case LeituraColunaPVDAV::Filial:
            if (documento && d.GetPonteiroFilial() != 0) {
                CQHDadosFilial filial;
                const long r =
                    documento->GetConexoes()->LeBufferFilial(d.GetPonteiroFilial(), &filial);
                if (r < 0) fatal(r, m_programa.filial);
                nomes.filial = filial.GetCodigo();
            }
            break;
        case LeituraColunaPVDAV::Nenhuma:
            break;
    }
    texto = TextoColunaPVDAV(d, indice, nomes);
    return true;
}

void CGridViewPVDAV::OnInclusao() {
    CQHZVFCGridView::OnInclusao();
    AtualizaLinhas();
}

void CGridViewPVDAV::OnGravado(CQHZVFCDados* dados) {
    CQHZVFCGridView::OnGravado(dados);
    AtualizaLinhas();
}

long CGridViewPVDAV::SelecionaChave(uint64_t chave) {
    CDocumentoPVDAV* documento = GetDocumento();
    CQHGrid* grade = GetGradeLogica();
    if (!documento || !grade) return 0;
    grade->ResetGrid(false);
    AtualizaLinhas();
    const int posicao = documento->GetRegistro().GetPosicao(chave);
    if (posicao < 0 || !grade->GetGridCore()) return 0;
    long linha = 0;
    // Rows count from 1 and carry the registry position as their ID, which leaves 0 free to mean
    // not found.
    for (int l = 1; l <= grade->GetGridCore()->GetNumLinhas() && linha == 0; ++l)
        if (grade->GetIDLinha(static_cast<unsigned long>(l)) == posicao) linha = l;
    if (linha == 0) return 0;
    // The editing flag is down only while the line is selected, then gets its former value back.
    const bool editando = documento->GetEditando();
    documento->SetEditando(false);
    grade->SelecionaLinha(static_cast<unsigned long>(linha), true);
    documento->SetEditando(editando);
    return linha;
}
