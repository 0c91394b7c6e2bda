#pragma once
// The look-up edit of the users of one branch by nickname (at most 38
// characters); the label shows the user's name. The user records it holds
// carry no password. ModeloEditUsuario is its logic.

#include <cstdint>
#include <string>

#include "vbnucleo/registros/QHDadosUsuario.h"
#include "vbnucleo/registros/T_Lista.h"
#include "vbtelas/kit/ModeloEditConsulta.h"
#include "vbtelas/kit/QHEditConsulta.h"

class ModeloEditUsuario : public ModeloEditConsulta {
public:
    using Registro = CQHDadosUsuario;

    void SetPosicao(uint32_t ponteiro) override;
    // The current user (an empty record unless the text names one) into the
    // given record; its pointer.
    uint32_t GetPosicao(CQHDadosUsuario* registro);
    void SetPonteiroFilial(uint32_t ponteiro) { m_filial = ponteiro; }
    uint32_t GetPonteiroFilial() const { return m_filial; }

    void OnConsulta() override;
    bool Existe(const std::string& texto) override;
    std::string GetStaticText() override;
    void MandaMensagem() override;

protected:
    int LimiteTexto() const override { return 38; }
    // The users of the branch, with the typed text when asked; the facade's
    // status.
    long BuscaUsuario(T_Lista<CQHDadosUsuario>* lista, bool comTexto);

private:
    // Several users answer the text: the look-up over them; true with the
    // chosen one read into the current user (a failed read is fatal).
    bool EscolheEntre(T_Lista<CQHDadosUsuario>& usuarios, int32_t numeroFatal, int32_t linha);

    CQHDadosUsuario m_usuario;
    uint32_t m_filial = 0;
};

class CQHEditUsuario : public CQHEditConsultaDe<ModeloEditUsuario> {
public:
    using CQHEditConsultaDe::CQHEditConsultaDe;
    void SetPonteiroFilial(uint32_t ponteiro) { Logica().SetPonteiroFilial(ponteiro); }
};
