/*
 * Fills the period tree at start-up. When the document has a company open, it reads the master
 * record, works out a first and last date from the record's two viewing dates and today, adds the
 * dates under one root, and selects and expands that root. Otherwise only the base class start-up
 * runs.
 */
#include "vbresumo/telas/VbResumoTreeView.h"

#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/base/QHDataEx.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbnucleo/registros/QHDadosMestre.h"
#include "vbresumo/logica/PeriodoArvore.h"
#include "vbresumo/telas/VbResumoDoc.h"

namespace {

constexpr const char* kCompilacao = __DATE__ " " __TIME__;

}  // namespace

void CVbResumoTreeView::OnInicializa() {
    // The earlier setting is put back at the end, so a tree that was already quiet stays so. The
    // root is selected below while the flag is on.
    const bool quieto = GetQuieto();
    SetQuieto(true);
    CQHZVFCTreeView::OnInicializa();
    CVbResumoDoc* documento = dynamic_cast<CVbResumoDoc*>(GetDocument());
    if (documento && documento->EmpresaAberta()) {
        CQHDadosMestre mestre;
        const long r = documento->GetConexoes()->LeBufferMestre(&mestre);
        if (r < 0) {
            ReportaErroFatal(static_cast<uint32_t>(r), 382876,
                             static_cast<int32_t>(
                                 documento->GetConexoes()->GetUltimoErro()->GetCodigoServidor()),
                             "VbResumoTreeView", 43, kCompilacao);
        }
        CQHDataEx hoje;
        hoje.SetDataAtual();
        const PeriodoArvore p = PeriodoArvore::DaVisualizacao(
            mestre.GetDataVisualizacaoInicial(), mestre.GetDataVisualizacaoFinal(), hoje.GetData());
        const wxTreeItemId raiz = IncluiDatas("Período", 1, p.inicial, p.final, 1);
        if (wxTreeCtrl* arvore = GetTreeCtrl(); arvore && raiz.IsOk()) {
            arvore->SelectItem(raiz);
            arvore->Expand(raiz);
        }
    }
    SetQuieto(quieto);
}
