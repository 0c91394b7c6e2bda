/*
 * Keeps the shortcut table as one list of rows per screen, keyed by screen in m_tabela. Loading
 * builds blank rows from the fixed screen and command lists and lays the stored rows over them;
 * callers then edit the lists in place, and saving gathers the rows worth keeping into one write
 * and loads again.
 */
#include "vbnucleo/regras/QHTrataDadosAtalho.h"

#include "vbnucleo/regras/QHRotinasAuxiliares.h"

CQHTrataDadosAtalho::~CQHTrataDadosAtalho() { Limpar(); }

void CQHTrataDadosAtalho::Limpar() { m_tabela.RemoveAll(); }

T_Lista<CQHDadosAtalho>* CQHTrataDadosAtalho::GetAtalhosTela(uint32_t tela) {
    T_Lista<CQHDadosAtalho>* lista = nullptr;
    return m_tabela.Lookup(tela, lista) ? lista : nullptr;
}

long CQHTrataDadosAtalho::CarregarTabelaAtalhos() {
    Limpar();
    T_Lista<unsigned long> telas;
    T_Lista<unsigned long> comandos;
    CQHRotinasAuxiliares::GetListaTelas(&telas);
    for (int i = 0; i < telas.GetQuantidade(); ++i) {
        const auto tela = static_cast<uint32_t>(telas.Get(i));
        auto* lista = new T_Lista<CQHDadosAtalho>();
        CQHRotinasAuxiliares::GetListaComandos(tela, &comandos);
        for (int c = 0; c < comandos.GetQuantidade(); ++c) {
            CQHDadosAtalho atalho;
            atalho.SetTela(tela);
            atalho.SetComando(static_cast<uint32_t>(comandos.Get(c)));
            lista->Adiciona(atalho);
        }
        m_tabela.SetAt(tela, lista);
    }

    T_Lista<CQHDadosAtalho> gravados;
    const long status = GetConexoes()->BuscaAtalhos(0, &gravados);
    if (status < 0) return status;
    for (int i = 0; i < gravados.GetQuantidade(); ++i) {
        const CQHDadosAtalho& gravado = gravados.GetRef(i);
        T_Lista<CQHDadosAtalho>* lista = GetAtalhosTela(gravado.GetTela());
        // Stored rows only replace existing ones: a row whose screen or command is not in the
        // fixed lists is left out of the table, and so out of the next save.
        if (lista == nullptr) continue;
        for (int r = 0; r < lista->GetQuantidade(); ++r) {
            if (lista->GetRef(r).GetComando() == gravado.GetComando()) {
                // The whole row is replaced, position included; the save later recognises a stored
                // row by that position.
                lista->Set(r, gravado);
                break;
            }
        }
    }
    return status;
}

long CQHTrataDadosAtalho::GravarTabelaAtalhos() {
    T_Lista<CQHDadosAtalho> gravar;
    POSITION posicao = m_tabela.GetStartPosition();
    while (posicao != nullptr) {
        uint32_t tela = 0;
        T_Lista<CQHDadosAtalho>* lista = nullptr;
        m_tabela.GetNextAssoc(posicao, tela, lista);
        for (int r = 0; r < lista->GetQuantidade(); ++r) {
            const CQHDadosAtalho& atalho = lista->GetRef(r);
            // A position without a key is a stored shortcut whose key was removed, and it has to
            // be sent for the removal to reach the back end.
            if (atalho.GetTecla() != 0 || atalho.GetPosicao() != 0) gravar.Adiciona(atalho);
        }
    }
    CQHDadosErro* erro = Erro();
    // Cleared first, so that a warning found after the write belongs to this write and not to an
    // earlier call.
    erro->Limpar();
    const long status = GetConexoes()->GravaAtalhos(&gravar);
    if (status < 0) return status;
    // Not offered (the local base): reloading would undo the user's edits
    // while reporting success.
    if (erro->GetCodigoErro() != 0 && erro->GetTipoErro() == CQHDadosErro::kAviso) {
        return E_NOTIMPL;
    }
    // The reload puts new lists in the map, so a caller must fetch its rows again after a
    // successful save; the answer is the reload's status.
    return CarregarTabelaAtalhos();
}
