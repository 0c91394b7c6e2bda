#pragma once
// The logic of the file chooser edit: a path typed, dropped or chosen in the
// file dialog or folder browser (reached through the escolhe seam, which the
// wx edit fills), checked for existence when the focus leaves.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "vbtelas/kit/ModeloEditConsulta.h"

// What the file dialog or folder browser is asked for.
struct PedidoArquivo {
    bool pasta = false;   // browse for a folder
    bool salvar = false;  // save dialog (open otherwise)
    bool deveExistir = false;
    std::string extensao;
    std::string filtro;
    std::string diretorioInicial;
};

class ModeloEditArquivo : public ModeloEditConsulta {
public:
    static constexpr int kTipoSalvar = 1;
    static constexpr size_t kTamanhoMaximoCaminho = 260;

    ModeloEditArquivo();

    void SetTipo(int tipo) { m_tipo = tipo; }
    int GetTipo() const { return m_tipo; }
    void SetExtensaoPadrao(const std::string& extensao) { m_extensao = extensao; }
    void SetFiltro(const std::string& filtro) { m_filtro = filtro; }
    const std::string& GetFiltro() const { return m_filtro; }
    void SetSelecionarDiretorio(bool pasta) { m_pasta = pasta; }
    void SetConsistirSeExiste(bool consistir) { m_consistir = consistir; }
    // A "/" is appended to a text without one.
    void SetDiretorioPadrao(const std::string& pasta);
    const std::string& GetDiretorioPadrao() const { return m_diretorioPadrao; }
    void SetAutoCompletarDiretorio(bool completar) { m_autoCompletar = completar; }
    bool GetAutoCompletarDiretorio() const { return m_autoCompletar; }
    static bool DiretorioExiste(const std::string& caminho);

    // The file dialog or folder browser: the chosen path, nothing on Cancel.
    std::function<std::optional<std::string>(const PedidoArquivo&)> escolhe;

    bool FazConsulta() override;
    void OnConsulta() override {}
    bool Existe(const std::string& texto) override;
    std::string GetStaticText() override { return m_texto; }
    void MandaMensagem() override;
    // 0 empties the edit; a path edit has no records.
    void SetPosicao(uint32_t ponteiro) override;
    // Files dropped on the edit: the first becomes the text.
    void SoltaArquivos(const std::vector<std::string>& caminhos);

protected:
    int LimiteTexto() const override { return 30000; }

private:
    std::string m_extensao;
    std::string m_filtro = "Todos os Arquivos (*.*)|*.*||";
    bool m_consistir = true;
    bool m_naoEncontrado = true;
    bool m_pasta = false;
    int m_tipo = 0;
    std::string m_diretorioPadrao;
    bool m_autoCompletar = true;
};
