#pragma once
// The file chooser edit: a path typed (with file-name completion), dropped
// or chosen with F4, a double click or its button in wxFileDialog or
// wxDirDialog; ModeloEditArquivo holds the logic.

#include <string>

#include "vbtelas/kit/ModeloEditArquivo.h"
#include "vbtelas/kit/QHEditConsulta.h"

class CQHEditArquivo : public CQHEditConsulta {
public:
    CQHEditArquivo(wxWindow* pai, wxWindowID id, long estilo = 0);
    ~CQHEditArquivo() override;

    ModeloEditArquivo& Logica() { return static_cast<ModeloEditArquivo&>(Modelo()); }
    void SetTipo(int tipo) { Logica().SetTipo(tipo); }
    void SetFiltro(const std::string& filtro) { Logica().SetFiltro(filtro); }
    void SetSelecionarDiretorio(bool pasta) { Logica().SetSelecionarDiretorio(pasta); }
    void SetConsistirSeExiste(bool consistir) { Logica().SetConsistirSeExiste(consistir); }
    void SetDiretorioPadrao(const std::string& pasta) { Logica().SetDiretorioPadrao(pasta); }
    std::string GetDiretorioPadrao() { return Logica().GetDiretorioPadrao(); }
    void SetAutoCompletarDiretorio(bool completar) { Logica().SetAutoCompletarDiretorio(completar); }
    bool GetAutoCompletarDiretorio() { return Logica().GetAutoCompletarDiretorio(); }
    static bool DiretorioExiste(const std::string& caminho) {
        return ModeloEditArquivo::DiretorioExiste(caminho);
    }

protected:
    // Enter runs the focus-leave check first; a missing path keeps it here.
    bool TeclaEspecial(uint32_t tecla) override;

private:
    std::optional<std::string> Escolhe(const PedidoArquivo& pedido);
};
