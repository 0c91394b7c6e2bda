#pragma once
// CQHNTFGridMensagemNFe: the NF-e page's grid of the invoice's status
// messages (date, status text, description, comment). Unlike the other page
// grids it owns its rows: a copy of the shown invoice's message list.

#include "vbnotas/logica/LogicaTabNFe.h"
#include "vbtelas/kit/QHGridRegistros.h"

class CQHNTFGridMensagemNFe : public CQHGridLista<CQHDadosNotaFiscalMensagemNFe> {
public:
    CQHNTFGridMensagemNFe(wxWindow* pai, wxWindowID id);

    T_Lista<CQHDadosNotaFiscalMensagemNFe>& Mensagens() { return m_mensagens; }
    // The rows again from the list (count = number of messages).
    void AtualizaGrade();

protected:
    bool TextoRegistro(long registro, int indice, std::string& texto) override;

private:
    T_Lista<CQHDadosNotaFiscalMensagemNFe> m_mensagens;
};
